#include "core/filtration/filters/filterfile.h"
#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/filters/valueoptions.h"
#include "core/filtration/selection/selectionfile.h"

#include <gtest/gtest.h>

namespace kw::filtration {
namespace {

FilterRowOptions& rowOf(FilterOptions& options, std::string_view mnemonic)
{
    return options[*findFilterRow(mnemonic)];
}

TEST(FilterFileTest, WritesTheToleranceOnlyWhenTickedAndEveryEditOfEachTab)
{
    FilterOptions options;
    rowOf(options, "SJSS") = {.on = true, .wrong = true, .text = "2,3"};
    std::string text = FilterFile::text(49, options);
    EXPECT_TRUE(text.starts_with(
        "Falconridge\r\n49\r\nchkSJSS:True\r\ntxtSJSS:2,3\r\nchkSJSSWrong:True\r\ntxtSDSS:\r\n"))
        << text;
    EXPECT_EQ(text.find("STTWrong"), std::string::npos);
    EXPECT_NE(text.find("\r\ntxtSTongZS:\r\ntxtSSum:\r\ntxtSKuaDu:\r\n"), std::string::npos)
        << "txtSSum after the group rows";
    EXPECT_NE(text.find("\r\ncmbSHisR5:15\r\ncmbSHisR4:9\r\ncmbSHisR3:2\r\ncmbSHisR6:6\r\n"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("txtSRedW:\r\ncmbSHisR5:15\r\ncmbSHisR4:9\r\ncmbSHisR3:2\r\ncmbSHisR6:6\r\n"));

    options.toleranceOn = true;
    options.tolerance = 4;
    text = FilterFile::text(49, options);
    EXPECT_TRUE(
        text.starts_with("Falconridge\r\n49\r\nchkSTTWrong:True\r\ntxtSTTWrong:4\r\nchkSJSS:True\r\n"));
}

TEST(FilterFileTest, ARoundTripRestoresExactlyTheSavedRows)
{
    FilterOptions saved;
    rowOf(saved, "SJSS") = {.on = true, .wrong = true, .text = "2,3"};
    rowOf(saved, "SHisR4").on = true;
    rowOf(saved, "SHisR4").window = 25;
    rowOf(saved, "SRedW").text = "1,3|02-W;";
    saved.toleranceOn = true;
    saved.tolerance = 5;

    FilterOptions opened;
    rowOf(opened, "SAC") = {.on = true, .text = "7"};
    opened.reset();
    const Expected<FilterOptions> read = FilterFile::read(FilterFile::text(49, saved), 49, opened);
    ASSERT_TRUE(read) << read.message();
    EXPECT_EQ(*read, saved);
}

TEST(FilterFileTest, AFileWithoutToleranceLinesKeepsTheCurrentValue)
{
    FilterOptions options;
    options.tolerance = 7;
    options.reset();
    const Expected<FilterOptions> read =
        FilterFile::read("Falconridge\r\n49\r\nchkSJSS:True\r\ntxtSJSS:2,3\r\n", 49, options);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->tolerance, 7);
    EXPECT_FALSE(read->toleranceOn);
    EXPECT_TRUE((*read)[*findFilterRow("SJSS")].on);
}

TEST(FilterFileTest, ReadingRules)
{
    EXPECT_FALSE(FilterFile::read("Falconridge\r\n42\r\nchkSJSS:True\r\n", 49, FilterOptions()));
    EXPECT_EQ(FilterFile::read("Falconridge\r\n42\r\n", 49, FilterOptions()).message(),
              "This file was saved for a game of numbers 1..42, and the current game draws from 1..49: open "
              "a file saved for this game.");
    EXPECT_TRUE(FilterFile::read("anything\n49\n", 49, FilterOptions())) << "the first line is not checked";

    const Expected<FilterOptions> read =
        FilterFile::read("Falconridge\r\n49\r\n"
                         "chkSDSS:False\r\n"      // a named box is ticked whatever the value
                         "txtSRedW:1,3|0;x:y\r\n" // the value is all after the first ":"
                         "cmbSHisR3:99\r\n"       // no such entry: the combo keeps its own
                         "cmbSHisR5:3\r\n"
                         "txtSTTWrong:abc\r\n"
                         "rdoSQZH:True\r\n" // not a control of the filter column
                         "txtSFZDJ:01|1-1\r\n"
                         "txtSHisR6:5\r\n"        // past-draws rows have no edit
                         "chkSRedWWrong:True\r\n" // nor has Number Units a Wrong box
                         "chkSJSS\r\n",           // no ":", no name
                         49, FilterOptions());
    ASSERT_TRUE(read);
    FilterOptions expected;
    rowOf(expected, "SDSS").on = true;
    rowOf(expected, "SRedW").text = "1,3|0;x:y";
    rowOf(expected, "SHisR5").window = 4;
    EXPECT_EQ(*read, expected);
}

TEST(FilterOptionsTest, ResetClearsRowsAndKeepsWindowsAndTolerance)
{
    FilterOptions options;
    options.toleranceOn = true;
    options.tolerance = 6;
    rowOf(options, "SHisR6") = {.on = true, .wrong = true, .text = "", .window = 30};
    rowOf(options, "SSum") = {.wrong = true, .text = "100"};
    options.reset();
    FilterOptions expected;
    expected.tolerance = 6;
    rowOf(expected, "SHisR6").window = 30;
    EXPECT_EQ(options, expected);
}

TEST(FilterOptionsTest, PastWindowsStartAtTheirDefaultsAndComeFromTheComboEntries)
{
    FilterOptions options;
    EXPECT_EQ(rowOf(options, "SHisR6").window, 60);
    EXPECT_EQ(rowOf(options, "SHisR5").window, 40);
    EXPECT_EQ(rowOf(options, "SHisR4").window, 10);
    EXPECT_EQ(rowOf(options, "SHisR3").window, 3);
    EXPECT_EQ(pastWindowEntries(6).back(), 150);
    EXPECT_EQ(pastWindowEntries(5).size(), 28u);
    EXPECT_EQ(pastWindowEntries(5).back(), 100);
    EXPECT_EQ(pastWindowEntries(4).back(), 40);
    EXPECT_EQ(pastWindowEntries(3).back(), 15);
    EXPECT_EQ(options.pastDrawsNeeded(), 0) << "no row is on";
    rowOf(options, "SHisR5").on = true;
    rowOf(options, "SHisR3").on = true;
    EXPECT_EQ(options.pastDrawsNeeded(), 40);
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

TEST(FilterSettingsTest, OnlyRowsSwitchedOnRunInTheEngineOrder)
{
    FilterOptions options;
    rowOf(options, "SAC").on = true;
    // Max. Number runs first although it is shown fourth.
    rowOf(options, "SZDM") = {.on = true, .wrong = true, .text = ""};
    rowOf(options, "SHisR5") = {.on = true, .text = "", .window = 100};
    rowOf(options, "SJSS").text = "1"; // a value without its box is not applied
    const FilterSettings settings = filterSettingsOf(options).value();
    ASSERT_EQ(settings.valueRows.size(), 2u);
    EXPECT_EQ(settings.valueRows[0].metric, FilterMetric::MaxNumber);
    EXPECT_TRUE(settings.valueRows[0].wrong);
    EXPECT_EQ(settings.valueRows[1].metric, FilterMetric::AcValue);
    EXPECT_EQ(settings.pastDrawsNeeded(), 100);
    EXPECT_FALSE(settings.toleranceEnabled);
    EXPECT_FALSE(settings.advNumbers.enabled);
}

TEST(FilterSettingsTest, AdvNumbersRunTheirConditionOrAreRefused)
{
    FilterOptions options;
    rowOf(options, "SRedN") = {.on = true, .wrong = true, .text = "01,02|1-2;03|0-0"};
    const FilterSettings settings = filterSettingsOf(options).value();
    EXPECT_TRUE(settings.advNumbers.enabled);
    EXPECT_TRUE(settings.advNumbers.wrong);
    EXPECT_EQ(settings.advNumbers.condition, *GoldenCondition::parse("01,02|1-2;03|0-0"));

    rowOf(options, "SRedN").text = "01,02|x";
    EXPECT_EQ(filterSettingsOf(options).message(), kBadAdvNumbersMessage);
    rowOf(options, "SRedN").on = false;
    EXPECT_TRUE(filterSettingsOf(options)) << "a condition switched off is not read";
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
