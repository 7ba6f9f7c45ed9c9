#include "core/model/failure.h"
#include "core/output/gridtext.h"
#include "core/views/frequency/frequencyorder.h"
#include "core/views/frequency/frequencyview.h"
#include "golden.h"
#include "views/frequencyfixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

using kw::test::golden;

namespace kw::views {
namespace {

using kw::testing::columnTexts;
using kw::testing::makeDraw;
using kw::testing::rowTexts;
using kw::testing::workedExampleDraws;
using Texts = std::vector<std::string>;

ViewTable workedExample(int viewCode)
{
    return buildFrequencyView(workedExampleDraws(), {static_cast<ViewCode>(viewCode), {6, 49}, 0});
}

// The row whose value column reads `value`; fails the test when there is none.
int rowOf(const ViewTable& table, const std::string& value)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.cell(row, kFrequencyValueColumn).text == value)
            return row;
    }
    ADD_FAILURE() << "no row " << value;
    return 0;
}

struct ExpectedRow {
    int viewCode;
    Texts texts; ///< all nine columns
    bool red;    ///< the difference is drawn red
};

class FrequencyWorkedExample : public ::testing::TestWithParam<ExpectedRow> {};

TEST_P(FrequencyWorkedExample, RowReadsAsWorkedOut)
{
    const ExpectedRow& expected = GetParam();
    const ViewTable table = workedExample(expected.viewCode);
    const int row = rowOf(table, expected.texts.front());
    EXPECT_EQ(rowTexts(table, row), expected.texts);
    EXPECT_EQ(table.cell(row, kFrequencyDifferenceColumn).font, expected.red ? kNegativeDifference : kBlack);
    for (int column = 0; column < kFrequencyColumnCount; ++column) {
        if (column != kFrequencyDifferenceColumn) {
            EXPECT_EQ(table.cell(row, column).font, kBlack) << column;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FrequencyWorkedExample,
    ::testing::Values(
        // Numbers: 01 in draws 1, 3 and 5; 06 in 1 and 4; 08 never; 40 in 2; 49 in the oldest alone.
        ExpectedRow{43, {"01", "3", "60.00%", "12.24%", "47.76%", "0.7", "1", "1", "0"}, false},
        ExpectedRow{43, {"06", "2", "40.00%", "12.24%", "27.76%", "1.5", "2", "2", "0"}, false},
        ExpectedRow{43, {"08", "0", "0.00%", "12.24%", "-12.24%", "-", "5", "-", "5"}, true},
        ExpectedRow{43, {"40", "1", "20.00%", "12.24%", "7.76%", "3.0", "3", "3", "1"}, false},
        ExpectedRow{43, {"49", "1", "20.00%", "12.24%", "7.76%", "0.0", "0", "0", "4"}, false},
        // Only in the newest draw: no current absence, and the whole rest of the range before it.
        ExpectedRow{43, {"12", "1", "20.00%", "12.24%", "7.76%", "4.0", "4", "4", "0"}, false},
        // Odd counts per draw, newest first: 2, 3, 4, 3, 4.
        ExpectedRow{49, {"0O/6E", "0", "0.00%", "0.96%", "-0.96%", "-", "5", "-", "5"}, true},
        ExpectedRow{49, {"1O/5E", "0", "0.00%", "7.60%", "-7.60%", "-", "5", "-", "5"}, true},
        ExpectedRow{49, {"2O/4E", "1", "20.00%", "22.80%", "-2.80%", "4.0", "4", "4", "0"}, true},
        ExpectedRow{49, {"3O/3E", "2", "40.00%", "33.29%", "6.71%", "1.0", "1", "1", "1"}, false},
        ExpectedRow{49, {"4O/2E", "2", "40.00%", "24.97%", "15.03%", "0.5", "1", "1", "2"}, false},
        ExpectedRow{49, {"5O/1E", "0", "0.00%", "9.12%", "-9.12%", "-", "5", "-", "5"}, true},
        ExpectedRow{49, {"6O/0E", "0", "0.00%", "1.27%", "-1.27%", "-", "5", "-", "5"}, true}));

TEST(FrequencyView, OccurrencesInConsecutiveDrawsHaveNoAbsenceBetweenThem)
{
    const DrawList newestFirst = {makeDraw("2006-01-03", 1, 2, 3, 4, 5, 6),
                                  makeDraw("2006-01-02", 1, 2, 3, 4, 5, 7),
                                  makeDraw("2006-01-01", 8, 9, 10, 11, 12, 13)};
    const ViewTable table = buildFrequencyView(newestFirst, {ViewCode::FrequencyNumbers, {6, 49}, 0});
    EXPECT_EQ(rowTexts(table, 0), (Texts{"01", "2", "66.67%", "12.24%", "54.42%", "0.5", "1", "0", "0"}));
    // 07 last seen in the second draw: one draw newer, one older.
    EXPECT_EQ(rowTexts(table, 6), (Texts{"07", "1", "33.33%", "12.24%", "21.09%", "1.0", "1", "1", "1"}));
}

struct ProbabilityCase {
    int viewCode;
    Texts values;
    Texts probabilities;
};

class FrequencyProbability : public ::testing::TestWithParam<ProbabilityCase> {};

TEST_P(FrequencyProbability, ComesFromTheExactCountTables)
{
    const ViewTable table = buildFrequencyView({}, {static_cast<ViewCode>(GetParam().viewCode), {6, 49}, 0});
    EXPECT_EQ(columnTexts(table, kFrequencyValueColumn), GetParam().values);
    EXPECT_EQ(columnTexts(table, kFrequencyProbabilityColumn), GetParam().probabilities);
}

INSTANTIATE_TEST_SUITE_P(
    N49, FrequencyProbability,
    ::testing::Values(ProbabilityCase{45,
                                      {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                                      {"0.002%", "0.007%", "0.073%", "0.247%", "1.010%", "2.402%", "8.722%",
                                       "12.510%", "32.481%", "20.532%", "22.015%"}},
                      ProbabilityCase{46,
                                      {"0", "2", "3", "4", "5", "6"},
                                      {"50.480%", "38.831%", "3.883%", "6.109%", "0.582%", "0.115%"}},
                      ProbabilityCase{47,
                                      {"0", "2", "3", "4", "5", "6"},
                                      {"20.649%", "49.557%", "6.608%", "20.106%", "2.268%", "0.812%"}},
                      ProbabilityCase{49,
                                      {"0O/6E", "1O/5E", "2O/4E", "3O/3E", "4O/2E", "5O/1E", "6O/0E"},
                                      {"0.96%", "7.60%", "22.80%", "33.29%", "24.97%", "9.12%", "1.27%"}}));

struct RowsCase {
    int viewCode;
    int ballCount;
    int rows;
    const char* heading;
    const char* first;
    const char* last;
};

class FrequencyRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(FrequencyRows, ListTheViewsValuesInOrder)
{
    const RowsCase& c = GetParam();
    const ViewTable table = buildFrequencyView({}, {static_cast<ViewCode>(c.viewCode), {6, c.ballCount}, 0});
    ASSERT_EQ(table.rowCount(), c.rows);
    EXPECT_EQ(table.column(kFrequencyValueColumn).heading, c.heading);
    EXPECT_EQ(table.cell(0, kFrequencyValueColumn).text, c.first);
    EXPECT_EQ(table.cell(c.rows - 1, kFrequencyValueColumn).text, c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Views, FrequencyRows,
    ::testing::Values(
        RowsCase{43, 49, 49, "Numbers", "01", "49"}, RowsCase{59, 49, 44, "Average", "04", "47"},
        RowsCase{49, 49, 7, "Odd Count", "0O/6E", "6O/0E"},
        RowsCase{50, 49, 7, "Big Count", "0B/6S", "6B/0S"},
        RowsCase{52, 49, 7, "Prime Count", "0P/6C", "6P/0C"}, RowsCase{45, 49, 11, "AC", "0", "10"},
        RowsCase{53, 49, 44, "Max Span", "5", "48"}, RowsCase{54, 49, 28, "012 Type", "006", "600"},
        RowsCase{55, 49, 28, "S/M/L", "0S0M6L", "6S0M0L"}, RowsCase{46, 49, 6, "Serial Num", "0", "6"},
        RowsCase{47, 49, 6, "Same Units", "0", "6"}, RowsCase{56, 49, 13, "Sum-R[3]", "00", "12"},
        RowsCase{57, 49, 19, "Sum-R[4]", "00", "18"}, RowsCase{58, 49, 25, "Sum-R[5]", "00", "24"},
        RowsCase{48, 49, 52, "Sum-R[10]", "02", "53"}, RowsCase{48, 35, 49, "Sum-R[10]", "03", "51"},
        RowsCase{48, 60, 55, "Sum-R[10]", "00", "54"}, RowsCase{60, 49, 10, "Sum Units", "0", "9"},
        RowsCase{61, 49, 44, "MaxNum", "06", "49"}, RowsCase{62, 49, 44, "MinNum", "01", "44"},
        RowsCase{61, 35, 30, "MaxNum", "06", "35"}));

TEST(FrequencyView, ColumnsAreFixedButTheFirstHeading)
{
    const ViewTable table = workedExample(55);
    const Texts headings = {"S/M/L",       "Amount",  "Percent",  "Probability", "Difference",
                            "AverageMiss", "MaxMiss", "LastMiss", "NowMiss"};
    const std::vector<int> widths = {74, 53, 55, 72, 69, 76, 58, 56, 57};
    ASSERT_EQ(table.columnCount(), kFrequencyColumnCount);
    for (int column = 0; column < kFrequencyColumnCount; ++column) {
        EXPECT_EQ(table.column(column).heading, headings[static_cast<std::size_t>(column)]);
        EXPECT_EQ(table.column(column).width, widths[static_cast<std::size_t>(column)]);
        EXPECT_TRUE(table.column(column).visible);
    }
}

TEST(FrequencyView, ClosedFormsGiveTheExtremeNumbers)
{
    // C(48, 5) / C(49, 6) = 6 / 49 for the largest number; C(5, 5) / C(49, 6) for the smallest.
    const ViewTable largest = buildFrequencyView({}, {ViewCode::FrequencyMaxNumber, {6, 49}, 0});
    EXPECT_EQ(largest.cell(43, kFrequencyProbabilityColumn).text, "12.245%");
    EXPECT_EQ(largest.cell(0, kFrequencyProbabilityColumn).text, "0.000%");
    const ViewTable smallest = buildFrequencyView({}, {ViewCode::FrequencyMinNumber, {6, 49}, 0});
    EXPECT_EQ(smallest.cell(0, kFrequencyProbabilityColumn).text, "12.245%");
    // 01 06 12 20 31 46: two numbers of n mod 3 = 0, three of 1, one of 2.
    const ViewTable types = workedExample(54);
    EXPECT_EQ(types.cell(rowOf(types, "231"), kFrequencyAmountColumn).text, "1");
}

TEST(FrequencyView, EmptyRangeShowsZeroCountsWithoutDividing)
{
    const ViewTable table = buildFrequencyView({}, {ViewCode::FrequencyAcValue, {6, 49}, 0});
    ASSERT_EQ(table.rowCount(), 11);
    for (int row = 0; row < table.rowCount(); ++row) {
        const Texts texts = rowTexts(table, row);
        EXPECT_EQ(Texts(texts.begin() + 1, texts.end()),
                  (Texts{"0", "0.000%", texts[3], "0.000%", "-", "0", "-", "0"}));
        EXPECT_EQ(table.cell(row, kFrequencyDifferenceColumn).font, kBlack);
    }
}

TEST(FrequencyView, AppliesTheRequestedOrderLast)
{
    ViewTable expected = workedExample(49);
    sortFrequencyTable(expected, 4);
    const ViewTable ordered =
        buildFrequencyView(workedExampleDraws(), {ViewCode::FrequencyOddCount, {6, 49}, 4});
    EXPECT_EQ(columnTexts(ordered, kFrequencyValueColumn), columnTexts(expected, kFrequencyValueColumn));
}

TEST(FrequencyView, RefusesOtherCodesAndOrders)
{
    for (const int code : {30, 44, 51, 63})
        EXPECT_THROW(buildFrequencyView({}, {static_cast<ViewCode>(code), {6, 49}, 0}), kw::Failure) << code;
    EXPECT_THROW(buildFrequencyView({}, {ViewCode::FrequencyNumbers, {6, 49}, 5}), kw::Failure);
    EXPECT_THROW(buildFrequencyView({}, {ViewCode::FrequencyNumbers, {6, 49}, -1}), kw::Failure);
}

TEST(FrequencyView, OrderedGridTextMatchesGolden)
{
    EXPECT_EQ(
        output::gridText(buildFrequencyView(workedExampleDraws(), {ViewCode::FrequencyOddCount, {6, 49}, 3})),
        golden("frequency49-difference.csv"));
}

} // namespace
} // namespace kw::views
