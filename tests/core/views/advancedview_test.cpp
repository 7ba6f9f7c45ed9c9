#include "core/model/failure.h"
#include "core/views/advanced/advancedview.h"
#include "core/views/columnwidth.h"
#include "views/drawfixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace kw::views {
namespace {

using kw::testing::makeDraw;

constexpr int kN49 = 49;
constexpr int kFirstValueColumn = 2;
constexpr Rgb kLightRed{255, 68, 68};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kLightBlue{68, 68, 255};

ViewTable build(int viewCode, const DrawList& oldestFirst, int ballCount = kN49)
{
    return buildAdvancedView(oldestFirst, {static_cast<ViewCode>(viewCode), {6, ballCount}});
}

bool isMarked(const ViewTable& table, int row, int column, Rgb colour)
{
    const auto& cell = table.cell(row, column);
    return cell.background == colour && cell.font == kWhite && cell.bold;
}

// --- column layout per view ------------------------------------------------------------------

struct LayoutCase {
    int viewCode;
    int ballCount;
    int valueColumns;
    std::string firstHeading;
    std::string lastHeading;
    int width; ///< of the first value column
};

class AdvancedLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AdvancedLayoutTest, ValueColumnsFollowedByHiddenOnes)
{
    const auto& c = GetParam();
    const auto table = build(c.viewCode, {}, c.ballCount);
    ASSERT_EQ(table.columnCount(), kAdvancedColumnCount);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.column(0).heading, "Date");
    EXPECT_EQ(table.column(0).width, 51);
    EXPECT_EQ(table.column(1).heading, "");

    const int last = kFirstValueColumn + c.valueColumns - 1;
    EXPECT_EQ(table.column(kFirstValueColumn).heading, c.firstHeading);
    EXPECT_EQ(table.column(kFirstValueColumn).width, c.width);
    EXPECT_EQ(table.column(last).heading, c.lastHeading);
    for (int column = kFirstValueColumn; column < kAdvancedColumnCount; ++column) {
        const auto& col = table.column(column);
        EXPECT_EQ(col.visible, column <= last) << "column " << column + 1;
        if (col.visible) {
            EXPECT_EQ(col.width, widthForHeading(col.heading)) << "column " << column + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, AdvancedLayoutTest,
    ::testing::Values(LayoutCase{63, 49, 49, "01", "49", 25}, LayoutCase{63, 60, 60, "01", "60", 25},
                      LayoutCase{64, 49, 7, "  0  ", "  6  ", 40},
                      LayoutCase{66, 49, 7, "  0  ", "  6  ", 40},
                      LayoutCase{67, 49, 7, "  0  ", "  6  ", 40},
                      LayoutCase{65, 49, 11, "  0  ", "  10  ", 40}, LayoutCase{68, 49, 44, " 5", "48", 25},
                      LayoutCase{69, 49, 44, " 4", "47", 25}, LayoutCase{70, 49, 10, "  0 ", "  9 ", 36},
                      LayoutCase{71, 49, 10, "  0 ", "  9 ", 36}));

TEST(AdvancedView, AcTenHeadingIsSixWide)
{
    EXPECT_EQ(build(65, {}).column(kFirstValueColumn + 10).width, 44);
}

// --- marks and absence counters --------------------------------------------------------------

TEST(AdvancedView, NumbersMarkTheDrawnNumbersInTheFirstRow)
{
    const auto table = build(63, {makeDraw("2006-01-01", 1, 6, 12, 20, 31, 46)});
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.cell(0, 0).text, "06-01-01");
    EXPECT_EQ(table.cell(0, 1).text, "01 06 12 20 31 46");
    const std::vector<int> drawn{1, 6, 12, 20, 31, 46};
    for (int number = 1; number <= kN49; ++number) {
        const int column = number + 1; // number v sits in grid column v + 2
        const bool hit = std::find(drawn.begin(), drawn.end(), number) != drawn.end();
        EXPECT_EQ(table.cell(0, column).text, hit ? std::to_string(number) : "1") << number;
        EXPECT_EQ(isMarked(table, 0, column, kLightRed), hit) << number;
        if (!hit) {
            EXPECT_FALSE(table.cell(0, column).background.has_value());
            EXPECT_FALSE(table.isBold(0, column));
        }
    }
}

TEST(AdvancedView, OddCountColumnsCountTheDrawsSinceEachValue)
{
    // Odd counts 2 and then 3.
    const auto table = build(
        64, {makeDraw("2006-01-01", 1, 6, 12, 20, 31, 46), makeDraw("2006-01-04", 1, 3, 5, 20, 22, 46)});
    const auto column = [](int oddCount) { return oddCount + 2; };
    EXPECT_EQ(table.cell(0, column(2)).text, "2");
    EXPECT_TRUE(isMarked(table, 0, column(2), kBlue));
    EXPECT_EQ(table.cell(1, column(2)).text, "1");
    EXPECT_FALSE(isMarked(table, 1, column(2), kBlue));
    EXPECT_EQ(table.cell(0, column(3)).text, "1");
    EXPECT_EQ(table.cell(1, column(3)).text, "3");
    EXPECT_TRUE(isMarked(table, 1, column(3), kBlue));
    for (const int other : {0, 1, 4, 5, 6}) {
        EXPECT_EQ(table.cell(0, column(other)).text, "1") << other;
        EXPECT_EQ(table.cell(1, column(other)).text, "2") << other;
    }
}

TEST(AdvancedView, CounterRestartsAfterEachHit)
{
    // Max. span 45 in draws 2 and 5 only.
    const DrawList draws{
        makeDraw("2006-01-01", 1, 2, 3, 4, 5, 40), makeDraw("2006-01-02", 1, 2, 3, 4, 5, 46),
        makeDraw("2006-01-03", 1, 2, 3, 4, 5, 40), makeDraw("2006-01-04", 1, 2, 3, 4, 5, 40),
        makeDraw("2006-01-05", 2, 3, 4, 5, 6, 47), makeDraw("2006-01-06", 1, 2, 3, 4, 5, 40)};
    const auto table = build(68, draws);
    const int column = 45 - 3; // span v sits in grid column v - 2
    std::vector<std::string> texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts.push_back(table.cell(row, column).text);
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "45", "1", "2", "45", "1"}));
    EXPECT_TRUE(isMarked(table, 4, column, kLightBlue));
}

struct HitCase {
    const char* name;
    int viewCode;
    Combination numbers;
    std::vector<int> markedValues;
    int firstValue;
    Rgb colour;
};

class AdvancedHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(AdvancedHitTest, MarksExactlyTheValuesTheDrawHas)
{
    const auto& c = GetParam();
    const auto table = build(c.viewCode, {Draw{"2006-01-01", c.numbers}});
    std::vector<int> marked;
    for (int column = kFirstValueColumn; column < kAdvancedColumnCount; ++column) {
        if (!table.column(column).visible)
            continue;
        const int value = c.firstValue + column - kFirstValueColumn;
        if (isMarked(table, 0, column, c.colour)) {
            marked.push_back(value);
            EXPECT_EQ(table.cell(0, column).text, std::to_string(value));
        } else {
            EXPECT_EQ(table.cell(0, column).text, "1") << value;
        }
    }
    EXPECT_EQ(marked, c.markedValues);
}

constexpr Combination kSample{1, 6, 12, 20, 31, 46};

INSTANTIATE_TEST_SUITE_P(
    Views, AdvancedHitTest,
    ::testing::Values(HitCase{"NumUnits", 71, kSample, {0, 1, 2, 6}, 0, kLightRed},
                      HitCase{"SumUnits", 70, kSample, {6}, 0, kLightRed},
                      HitCase{"BigCount", 66, kSample, {2}, 0, kBlue},
                      HitCase{"PrimeCount", 67, kSample, {2}, 0, kLightBlue},
                      HitCase{"AcValue", 65, kSample, {8}, 0, kBlue},
                      HitCase{"MaxSpan", 68, kSample, {45}, 5, kLightBlue},
                      HitCase{"Average", 69, kSample, {19}, 4, kLightRed},
                      HitCase{"AverageLowest", 69, Combination{1, 2, 3, 4, 5, 6}, {4}, 4, kLightRed}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(AdvancedView, RejectsCodesOfOtherFamilies)
{
    EXPECT_THROW(build(30, {}), kw::Failure);
    EXPECT_THROW(build(62, {}), kw::Failure);
}

} // namespace
} // namespace kw::views
