#include "core/filtration/filters/filterfile.h"
#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/filters/valueoptions.h"
#include "core/filtration/selection/selectionfile.h"

#include <gtest/gtest.h>

namespace kw::filtration {
namespace {

TEST(FilterFileTest, WritesTheToleranceOnlyWhenTickedAndEveryEditOfEachTab)
{
    FilterControls controls = defaultFilterControls();
    controls["chkSJSS"] = "True";
    controls["txtSJSS"] = "2,3";
    controls["chkSJSSWrong"] = "True";
    std::string text = FilterFile::text(49, controls);
    EXPECT_TRUE(text.starts_with(
        "Falconridge\r\n49\r\nchkSJSS:True\r\ntxtSJSS:2,3\r\nchkSJSSWrong:True\r\ntxtSDSS:\r\n"))
        << text;
    EXPECT_EQ(text.find("STTWrong"), std::string::npos);
    EXPECT_NE(text.find("\r\ntxtSTongZS:\r\ntxtSSum:\r\ntxtSKuaDu:\r\n"), std::string::npos)
        << "txtSSum after the group rows";
    EXPECT_NE(text.find("\r\ncmbSHisR5:15\r\ncmbSHisR4:9\r\ncmbSHisR3:2\r\ncmbSHisR6:6\r\n"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("txtSRedW:\r\ncmbSHisR5:15\r\ncmbSHisR4:9\r\ncmbSHisR3:2\r\ncmbSHisR6:6\r\n"));

    controls["chkSTTWrong"] = "True";
    controls["txtSTTWrong"] = "4";
    text = FilterFile::text(49, controls);
    EXPECT_TRUE(
        text.starts_with("Falconridge\r\n49\r\nchkSTTWrong:True\r\ntxtSTTWrong:4\r\nchkSJSS:True\r\n"));
}

TEST(FilterFileTest, ARoundTripRestoresExactlyTheSavedRows)
{
    FilterControls saved = defaultFilterControls();
    saved["chkSJSS"] = "True";
    saved["txtSJSS"] = "2,3";
    saved["chkSJSSWrong"] = "True";
    saved["chkSHisR4"] = "True";
    saved["cmbSHisR4"] = "12";
    saved["txtSRedW"] = "1,3|02-W;";
    saved["chkSTTWrong"] = "True";
    saved["txtSTTWrong"] = "5";

    FilterControls opened = defaultFilterControls();
    opened["chkSAC"] = "True";
    opened["txtSAC"] = "7";
    resetFilterControls(opened);
    const FilterFile::Reading reading = FilterFile::read(FilterFile::text(49, saved), 49);
    ASSERT_TRUE(reading.ok);
    FilterFile::apply(reading, opened);
    EXPECT_EQ(opened, saved);
}

TEST(FilterFileTest, AFileWithoutToleranceLinesKeepsTheCurrentValue)
{
    FilterControls controls = defaultFilterControls();
    controls["txtSTTWrong"] = "7";
    resetFilterControls(controls);
    FilterFile::apply(FilterFile::read("Falconridge\r\n49\r\nchkSJSS:True\r\ntxtSJSS:2,3\r\n", 49), controls);
    EXPECT_EQ(controls["txtSTTWrong"], "7");
    EXPECT_FALSE(isTicked(controls, "chkSTTWrong"));
    EXPECT_TRUE(isTicked(controls, "chkSJSS"));
}

TEST(FilterFileTest, ReadingRules)
{
    EXPECT_FALSE(FilterFile::read("Falconridge\r\n42\r\nchkSJSS:True\r\n", 49).ok);
    EXPECT_EQ(FilterFile::read("Falconridge\r\n42\r\n", 49).message, kWrongGameFileMessage);
    EXPECT_TRUE(FilterFile::read("anything\n49\n", 49).ok) << "the first line is not checked";

    FilterControls controls = defaultFilterControls();
    resetFilterControls(controls);
    FilterFile::apply(FilterFile::read("Falconridge\r\n49\r\n"
                                       "chkSDSS:False\r\n"      // a named box is ticked whatever the value
                                       "txtSRedW:1,3|0;x:y\r\n" // the value is all after the first ":"
                                       "cmbSHisR3:99\r\n"       // no such entry: the combo keeps its own
                                       "cmbSHisR5:3\r\n"
                                       "txtSTTWrong:abc\r\n"
                                       "rdoSQZH:True\r\n" // not a control of the filter column
                                       "txtSFZDJ:01|1-1\r\n"
                                       "chkSJSS\r\n", // no ":", no name
                                       49),
                      controls);
    EXPECT_TRUE(isTicked(controls, "chkSDSS"));
    EXPECT_FALSE(isTicked(controls, "chkSJSS"));
    EXPECT_EQ(controls["txtSRedW"], "1,3|0;x:y");
    EXPECT_EQ(controls["cmbSHisR3"], "2");
    EXPECT_EQ(controls["cmbSHisR5"], "3");
    EXPECT_EQ(controls["txtSTTWrong"], "3");
    EXPECT_EQ(controls.count("rdoSQZH") + controls.count("txtSFZDJ"), 0u);
}

TEST(FilterControlsTest, ResetClearsRowsAndKeepsCombosAndTolerance)
{
    FilterControls controls = defaultFilterControls();
    controls["chkSTTWrong"] = "True";
    controls["txtSTTWrong"] = "6";
    controls["chkSHisR6"] = "True";
    controls["cmbSHisR6"] = "3";
    controls["txtSSum"] = "100";
    resetFilterControls(controls);
    FilterControls expected = defaultFilterControls();
    expected["txtSTTWrong"] = "6";
    expected["cmbSHisR6"] = "3";
    EXPECT_EQ(controls, expected);
}

TEST(FilterControlsTest, PastWindowsComeFromTheComboEntries)
{
    const FilterControls controls = defaultFilterControls();
    EXPECT_EQ(pastWindowOf(controls, 6), 60);
    EXPECT_EQ(pastWindowOf(controls, 5), 40);
    EXPECT_EQ(pastWindowOf(controls, 4), 10);
    EXPECT_EQ(pastWindowOf(controls, 3), 3);
    EXPECT_EQ(pastWindowEntries(6).back(), 150);
    EXPECT_EQ(pastWindowEntries(5).size(), 28u);
    EXPECT_EQ(pastWindowEntries(5).back(), 100);
    EXPECT_EQ(pastWindowEntries(4).back(), 40);
    EXPECT_EQ(pastWindowEntries(3).back(), 15);
}

TEST(FilterSettingsTest, ValueListsNameOnlyPlainDecimalPieces)
{
    const ValueSet values = parseValueList("2,03,,x,17, 5,300,9999,0");
    EXPECT_EQ(values.count(), 4u);
    EXPECT_TRUE(values[2] && values[17] && values[300] && values[0]);
    EXPECT_TRUE(parseValueList("").none());
}

TEST(FilterSettingsTest, NumberUnitsEntries)
{
    const std::vector<NumberUnitsEntry> entries = parseNumberUnits("1,3,5|012-W;0,2|3;;9|6");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].digits, 0b101010u);
    EXPECT_EQ(entries[0].allowedCounts, 0b111u);
    EXPECT_TRUE(entries[0].wrong);
    EXPECT_EQ(entries[1].digits, 0b101u);
    EXPECT_EQ(entries[1].allowedCounts, 0b1000u);
    EXPECT_FALSE(entries[1].wrong);
    EXPECT_EQ(entries[2].digits, 1u << 9);
    EXPECT_EQ(entries[2].allowedCounts, 1u << 6);
}

TEST(FilterSettingsTest, OnlyTickedRowsRunInTheEngineOrder)
{
    FilterControls controls = defaultFilterControls();
    controls["chkSAC"] = "True";
    controls["chkSZDM"] = "True"; // Max. Number runs first although it is shown fourth
    controls["chkSZDMWrong"] = "True";
    controls["chkSHisR5"] = "True";
    controls["cmbSHisR5"] = "27";
    controls["txtSJSS"] = "1"; // a value without its box is not applied
    const FilterSettings settings = settingsFromControls(controls);
    ASSERT_EQ(settings.valueRows.size(), 2u);
    EXPECT_EQ(settings.valueRows[0].metric, FilterMetric::MaxNumber);
    EXPECT_TRUE(settings.valueRows[0].wrong);
    EXPECT_EQ(settings.valueRows[1].metric, FilterMetric::AcValue);
    EXPECT_EQ(settings.pastDrawsNeeded(), 100);
    EXPECT_FALSE(settings.toleranceEnabled);
}

struct OptionsCase {
    int code;
    int ballCount;
    const char* label;
    int first;
    int last;
    std::vector<int> disabled;
    int columns;
};

class ValueOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ValueOptionsTest, OffersTheValuesOfTheCodeForTheBallCount)
{
    const OptionsCase c = GetParam();
    const std::optional<ValueOptions> options = valueOptionsFor(c.code, c.ballCount);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->label, c.label);
    EXPECT_EQ(options->first, c.first);
    EXPECT_EQ(options->last, c.last);
    EXPECT_EQ(options->disabled, c.disabled);
    EXPECT_EQ(options->columns, c.columns);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ValueOptionsTest,
    ::testing::Values(OptionsCase{1, 49, "Sum Option", 21, 279, {}, 1},
                      OptionsCase{2, 49, "Sum of Remainder[10] Option", 2, 53, {}, 4},
                      OptionsCase{2, 35, "Sum of Remainder[10] Option", 3, 51, {}, 4},
                      OptionsCase{10, 49, "Sum of Remainder[4] Option", 0, 18, {}, 1},
                      OptionsCase{11, 49, "Sum of Remainder[5] Option", 0, 24, {}, 2},
                      OptionsCase{29, 49, "Sum of Remainder[6] Option", 0, 30, {}, 2},
                      OptionsCase{15, 49, "2 Type Count Option", 0, 5, {}, 1},
                      OptionsCase{23, 49, "Serial Number Count Option", 0, 6, {1}, 1},
                      OptionsCase{24, 35, "Same Units Number Count Option", 0, 6, {1}, 1},
                      OptionsCase{24, 60, "Same Units Number Count Option", 0, 6, {1}, 1},
                      OptionsCase{6, 49, "Max. Number Option", 6, 49, {}, 3},
                      OptionsCase{7, 60, "Min. Number Option", 1, 55, {}, 4},
                      OptionsCase{20, 49, "Min. Adjacent Span Option", 1, 9, {}, 1},
                      OptionsCase{25, 49, "Average Option", 4, 47, {}, 3}));

TEST(ValueOptionsTest, EveryValueRowHasItsOptions)
{
    for (const FilterRowInfo& row : filterRows()) {
        if (row.kind == FilterRowKind::ValueList) {
            EXPECT_TRUE(valueOptionsFor(row.optionCode, 49)) << row.caption;
        }
    }
    EXPECT_FALSE(valueOptionsFor(12, 49));
}

} // namespace
} // namespace kw::filtration
