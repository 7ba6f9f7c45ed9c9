#include "core/model/failure.h"
#include "core/views/base/baseview.h"
#include "core/views/columnwidth.h"
#include "views/drawfixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace kw::views {
namespace {

using kw::testing::makeDraw;
using kw::testing::numberedDraws;

constexpr int kN49 = 49;

ViewTable build(int viewCode, const DrawList& newestFirst, int interval = 1, int ballCount = kN49)
{
    return buildBaseView(newestFirst, {static_cast<ViewCode>(viewCode), {6, ballCount}, interval});
}

std::vector<std::string> metricTexts(const ViewTable& table, int row)
{
    std::vector<std::string> texts;
    for (int column = 3; column < table.columnCount(); ++column) {
        if (table.column(column).visible)
            texts.push_back(table.cell(row, column).text);
    }
    return texts;
}

// --- which draws land in which rows ---------------------------------------------------------

struct IntervalCase {
    int draws;
    int interval;
    std::vector<int> firstNumbers; ///< of the rows, top to bottom; draw k (1 = newest) has first number k
};

class BaseIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(BaseIntervalTest, RowsHoldEveryIntervalthDrawNewestAtTheBottom)
{
    const auto& c = GetParam();
    const auto table = build(30, numberedDraws(c.draws), c.interval);
    ASSERT_EQ(table.rowCount(), static_cast<int>(c.firstNumbers.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        EXPECT_EQ(std::stoi(table.cell(row, 1).text.substr(0, 2)), c.firstNumbers[row]) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, BaseIntervalTest,
                         ::testing::Values(IntervalCase{10, 3, {7, 4, 1}}, // the 10th is not shown
                                           IntervalCase{10, 1, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
                                           IntervalCase{9, 3, {7, 4, 1}}, IntervalCase{10, 4, {5, 1}},
                                           IntervalCase{2, 3, {}}, IntervalCase{0, 1, {}},
                                           IntervalCase{20, 20, {1}}));

TEST(BaseView, DateAndNumbersColumns)
{
    const auto table = build(30, {makeDraw("2006-01-01", 1, 6, 12, 20, 31, 46)});
    EXPECT_EQ(table.cell(0, 0).text, "06-01-01");
    EXPECT_EQ(table.cell(0, 1).text, "01 06 12 20 31 46");
    EXPECT_EQ(table.cell(0, 2).text, "");
}

// --- metric column texts ---------------------------------------------------------------------

struct TextCase {
    const char* name;
    int viewCode;
    Combination numbers;
    std::vector<std::string> texts;
};

class BaseTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(BaseTextTest, MetricColumnsShowTheDrawsMetrics)
{
    const auto& c = GetParam();
    Draw draw{"2006-01-01", c.numbers};
    EXPECT_EQ(metricTexts(build(c.viewCode, {draw}), 0), c.texts);
}

constexpr Combination kSample{1, 6, 12, 20, 31, 46};
constexpr Combination kSerials{3, 4, 5, 17, 18, 40};

INSTANTIATE_TEST_SUITE_P(
    Views, BaseTextTest,
    ::testing::Values(
        TextCase{"Overview", 30, kSample, {"116", "2:4", "2:4", "2", "1", "46", "45", "8", "", "1,31|6,46"}},
        // The run text stands as it is, with no leading blank.
        TextCase{"OverviewSerial",
                 30,
                 kSerials,
                 {"87", "3:3", "1:5", "3", "3", "40", "37", "6", "3,4,5|17,18", ""}},
        TextCase{"Sum", 31, kSample, {"116", "  E", "    2", "19", "O  ", "  1  "}},
        TextCase{"SumOddAverage", 31, kSerials, {"87", "O  ", "0    ", "15", "O  ", "0    "}},
        TextCase{"OddEven", 34, kSample, {" 1,31           ", " 6,12,20,46     ", "2:4", "32", "84"}},
        // A list as long as the column or longer is shown whole.
        TextCase{"OddEvenLongList",
                 34,
                 Combination{11, 13, 15, 17, 19, 21},
                 {" 11,13,15,17,19,21", "                ", "6:0", "96", "0"}},
        TextCase{"BigSmall", 32, kSample, {" 31,46          ", " 1,6,12,20      ", "2:4", "77", "39"}},
        TextCase{"Type012",
                 42,
                 kSample,
                 {" 6,12         ", " 1,31,46      ", " 20           ", "2:3:1", "18", "78", "20"}},
        TextCase{"Type012LongList",
                 42,
                 Combination{3, 6, 9, 12, 15, 18},
                 {" 3,6,9,12,15,18", "              ", "              ", "6:0:0", "63", "0", "0"}},
        TextCase{"Bands",
                 33,
                 kSample,
                 {" 46           ", " 20,31        ", " 1,6,12       ", "1:2:3", "46", "51", "19"}},
        TextCase{"AdjacentSpan", 35, kSample, {"05   06   08   11   15", "15", "5", "45", "5"}},
        TextCase{"AdjacentSpanSerial", 35, kSerials, {"01   01   12   01   22", "22", "1", "37", "3"}},
        TextCase{"RemainderSums", 36, kSample, {"5", "8", "6", "8", "16"}},
        TextCase{"SameUnits", 37, kSample, {" 1,31|6,46     ", "4", "2"}},
        TextCase{"SameUnitsNone", 37, kSerials, {"               ", "0", "0"}},
        TextCase{"SerialNone", 41, kSample, {"               ", "0", "0"}},
        TextCase{"Serial", 41, kSerials, {" 3,4,5|17,18   ", "5", "2"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- column layout ---------------------------------------------------------------------------

struct LayoutCase {
    int viewCode;
    int lastColumn; ///< 1-based, as the grid counts them
};

class BaseLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BaseLayoutTest, ShowsItsColumnsSizedByHeadingAndHidesTheRest)
{
    const auto& c = GetParam();
    const auto table = build(c.viewCode, {});
    ASSERT_EQ(table.columnCount(), kBaseColumnCount);
    EXPECT_EQ(table.rowCount(), 0);

    EXPECT_EQ(table.column(0).heading, "Date");
    EXPECT_EQ(table.column(0).width, 52);
    EXPECT_EQ(table.column(1).heading, "Numbers");
    EXPECT_EQ(table.column(1).width, 116);
    EXPECT_TRUE(table.column(1).bold);
    EXPECT_EQ(table.column(1).background, kLightRose);
    EXPECT_FALSE(table.column(2).visible) << "the bonus column is never shown";

    for (int column = 3; column < kBaseColumnCount; ++column) {
        const auto& col = table.column(column);
        EXPECT_EQ(col.visible, column < c.lastColumn) << "column " << column + 1;
        if (col.visible) {
            EXPECT_FALSE(col.heading.empty());
            EXPECT_EQ(col.width, widthForHeading(col.heading)) << col.heading;
            EXPECT_EQ(col.background, kWhite);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Views, BaseLayoutTest,
                         ::testing::Values(LayoutCase{30, 13}, LayoutCase{31, 9}, LayoutCase{34, 8},
                                           LayoutCase{32, 8}, LayoutCase{42, 10}, LayoutCase{33, 10},
                                           LayoutCase{35, 8}, LayoutCase{36, 8}, LayoutCase{37, 6},
                                           LayoutCase{41, 6}));

TEST(BaseView, SwitchingFromOverviewToSerialResizesAndHides)
{
    const auto draws = numberedDraws(3);
    const auto overview = build(30, draws);
    const auto serial = build(41, draws);
    EXPECT_EQ(overview.column(3).width, 40);  // " Sum "
    EXPECT_EQ(overview.column(11).width, 96); // " Serial Num "
    EXPECT_EQ(serial.column(3).heading, "  Serial Num  ");
    EXPECT_EQ(serial.column(3).width, 96);
    EXPECT_EQ(serial.column(4).heading, "Count");
    EXPECT_EQ(serial.column(4).width, 40);
    EXPECT_EQ(serial.column(5).heading, "Group Count");
    EXPECT_EQ(serial.column(5).width, 74);
    for (int column = 6; column < kBaseColumnCount; ++column)
        EXPECT_FALSE(serial.column(column).visible) << "column " << column + 1;
}

TEST(BaseView, EmptyRangeKeepsTheHeadings)
{
    const auto table = build(35, {});
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.column(3).heading, " Adjacent Span ");
    EXPECT_EQ(table.column(3).width, 120);
    EXPECT_EQ(table.column(7).heading, "Adjacent Span Count");
}

TEST(BaseView, RejectsWhatItCannotBuild)
{
    EXPECT_THROW(build(38, {}), kw::Failure);
    EXPECT_THROW(build(63, {}), kw::Failure);
    EXPECT_THROW(build(30, numberedDraws(3), 0), kw::Failure);
}

} // namespace
} // namespace kw::views
