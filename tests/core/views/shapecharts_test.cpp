// The statistical and trendline charts of games of five and seven numbers: their values, axes, lines
// and expected counts, worked out here from the draws and the binomial coefficients alone.

#include "core/model/failure.h"
#include "core/views/statistical/statisticalview.h"
#include "core/views/trendline/trendlineview.h"
#include "views/shapefixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kw::views {
namespace {

using kw::testing::choose;
using kw::testing::kLottoMax;
using kw::testing::kPowerball;
using kw::testing::shapeDraws;

// Passes only the main numbers' part of the shape to the chart. The name and the two dates are
// fixed fillers that no check here reads.
ChartSpec statistical(ViewCode view, const DrawList& draws, const GameShape& shape)
{
    return buildStatisticalView(draws, {view, shape.main(), "Game", "2006-01-01", "2006-03-01"});
}

// Leaving `lines` empty asks for each line of the view; otherwise it holds one flag per line, in
// the order of trendlineLines.
ChartSpec trendline(ViewCode view, const DrawList& newestFirst, const GameShape& shape,
                    std::vector<bool> lines = {})
{
    return buildTrendlineView(newestFirst, {view, shape.main(), "Game", 50, std::move(lines)});
}

// --- statistical ---------------------------------------------------------------------------------

TEST(ShapeStatistical, OddCountsOfSevenAgainstTheirExactChance)
{
    // 80 draws scale the chances: each expected count below is 80 times the chance of its odd
    // count.
    const DrawList draws = shapeDraws(80, kLottoMax);
    const ChartSpec chart = statistical(ViewCode::StatisticalOddCount, draws, kLottoMax);
    // One step of margin on both sides of the possible counts 0 to 7.
    EXPECT_EQ(chart.bottomAxis, (AxisRange{-1, 8}));
    // Series 0 holds the expected counts and series 1 the real ones, here and in the other
    // statistical charts. The check asserts because both are indexed next.
    ASSERT_EQ(chart.series.size(), 2u);
    const auto& expected = chart.series[0].points;
    const auto& real = chart.series[1].points;
    ASSERT_EQ(expected.size(), 8u);
    ASSERT_EQ(real.size(), 8u);
    for (int k = 0; k <= 7; ++k) {
        const auto& point = expected[static_cast<std::size_t>(k)];
        EXPECT_EQ(point.x, k);
        EXPECT_EQ(point.label, std::to_string(k) + "O / " + std::to_string(7 - k) + "E");
        // Of 50 balls 25 are odd and 25 even. For k = 3 that is 80 * 2300 * 12650 / 99884400,
        // about 23.30 draws.
        EXPECT_NEAR(point.y, 80 * choose(25, k) * choose(25, 7 - k) / choose(50, 7), 1e-4);
        const auto odd = [k](const Draw& draw) {
            return std::count_if(draw.numbers.begin(), draw.numbers.end(),
                                 [](int n) { return n % 2 == 1; }) == k;
        };
        // The real counts are whole numbers, so they are compared exactly, against a fresh count
        // over the same draws.
        EXPECT_EQ(real[static_cast<std::size_t>(k)].y, std::count_if(draws.begin(), draws.end(), odd)) << k;
    }
}

TEST(ShapeStatistical, EachNumberOfFiveOf69IsExpectedInFiveOf69Draws)
{
    // As many draws as balls, which makes the expected count a round figure: 69 * 5 / 69 = 5 for
    // each number.
    const DrawList draws = shapeDraws(69, kPowerball);
    const ChartSpec chart = statistical(ViewCode::StatisticalNumbers, draws, kPowerball);
    EXPECT_EQ(chart.bottomAxis, (AxisRange{0, 70}));
    const auto& line = chart.series[0].points;
    ASSERT_EQ(line.size(), 71u); // the 69 numbers and both ends of the axis
    EXPECT_EQ(line.front().x, 0);
    EXPECT_EQ(line.back().x, 70);
    // Narrowed to float before comparing, so that rounding in the last digits of the double does
    // not count.
    for (const ChartPoint& point : line)
        EXPECT_FLOAT_EQ(static_cast<float>(point.y), 5.0f);
    double drawn = 0;
    for (const ChartPoint& point : chart.series[1].points)
        drawn += point.y;
    // Each draw adds five numbers, so the real points must add up to 345 with nothing lost or
    // counted twice.
    EXPECT_EQ(drawn, 69 * 5);
}

TEST(ShapeStatistical, FiveNumbersHaveTwentyOnePatterns)
{
    // No draws are needed, as the patterns follow from the shape: five numbers shared among three
    // remainders give C(7,2) = 21 ways, from 005 to 500.
    const ChartSpec chart = statistical(ViewCode::StatisticalType012, {}, kPowerball);
    EXPECT_EQ(chart.bottomAxis, (AxisRange{0, 22}));
    const auto& expected = chart.series[0].points;
    ASSERT_EQ(expected.size(), 21u);
    EXPECT_EQ(expected.front().label, "005");
    EXPECT_EQ(expected.back().label, "500");
    // The real series labels its points with the running number of the pattern, 1 to 21, instead
    // of its digits.
    EXPECT_EQ(chart.series[1].points.back().label, "21");
}

TEST(ShapeStatistical, RefusesADrawOfAnotherShape)
{
    // Draws of five numbers in a chart of seven must raise a Failure and not be counted as they
    // are.
    EXPECT_THROW(statistical(ViewCode::StatisticalAcValue, shapeDraws(3, kPowerball), kLottoMax), Failure);
}

// --- trendline -----------------------------------------------------------------------------------

TEST(ShapeTrendline, SevenNumbersAreSevenLinesByRank)
{
    // One line per rank, smallest number first, so the middle name moves with the count: index 3
    // of seven, index 2 of five. The 012 view has three lines, one per remainder, however many
    // numbers are drawn.
    const auto lines = trendlineLines(ViewCode::TrendlineNumbers, 7);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], "Middle Number");
    EXPECT_EQ(lines[6], "Max. Number");
    EXPECT_EQ(trendlineLines(ViewCode::TrendlineNumbers, 5).size(), 5u);
    EXPECT_EQ(trendlineLines(ViewCode::TrendlineNumbers, 5)[2], "Middle Number");
    EXPECT_EQ(trendlineLines(ViewCode::TrendlineType012, 7).size(), 3u);

    const DrawList draws = shapeDraws(50, kLottoMax);
    const ChartSpec all = trendline(ViewCode::TrendlineNumbers, draws, kLottoMax);
    ASSERT_EQ(all.series.size(), 7u);
    // The balls 1 to 50 with half a step of margin at each end.
    EXPECT_EQ(all.leftAxis, (AxisRange{0.5, 50.5}));
    for (std::size_t rank = 0; rank < 7; ++rank) {
        EXPECT_EQ(all.series[rank].name, lines[rank]);
        // The newest draw stands at x = 0, the last point of each line.
        EXPECT_EQ(all.series[rank].points.back().y, draws.front().numbers[rank]);
    }
    // Only the middle and the largest: the largest keeps the colour of its place.
    const ChartSpec two = trendline(ViewCode::TrendlineNumbers, draws, kLottoMax,
                                    {false, false, false, true, false, false, true});
    ASSERT_EQ(two.series.size(), 2u);
    EXPECT_EQ(two.series[1].name, "Max. Number");
    // The chosen line has become series 1, but its colour must still be that of place 6 in the
    // full chart, so hiding lines does not recolour the others.
    EXPECT_EQ(two.series[1].points.back().colour, all.series[6].points.back().colour);
    // Six flags for seven lines: a list that is not empty must match the number of lines.
    EXPECT_THROW(
        trendline(ViewCode::TrendlineNumbers, draws, kLottoMax, {true, true, true, true, true, true}),
        Failure);
}

// A view, a game and the left axis expected for them.
struct AxisCase {
    ViewCode view;
    GameShape shape;
    AxisRange axis;
};

// Each axis runs half a step beyond the smallest and largest possible value, so sums of 15 to 335
// give 14.5 to 335.5. The span of 44 comes from 1, 2, 3, 4, 5, 6, 50, where the last gap is 50 -
// 6.
TEST(ShapeTrendline, TheLeftAxisSpansTheValuesOfTheGamesDraws)
{
    // Sums of five of 69: 15..335; of seven of 50: 28..329. Units digits of five of 69: 0 (10, 20
    // ... 60) to 45 (9, 19 ... 69). AC of five: 0..6. Adjacent spans of seven of 50: at most 44.
    for (const AxisCase& c : {AxisCase{ViewCode::TrendlineSum, kPowerball, {14.5, 335.5}},
                              AxisCase{ViewCode::TrendlineSum, kLottoMax, {27.5, 329.5}},
                              AxisCase{ViewCode::TrendlineOddCount, kPowerball, {-0.5, 5.5}},
                              AxisCase{ViewCode::TrendlineRemainderSum10, kPowerball, {-0.5, 45.5}},
                              AxisCase{ViewCode::TrendlineAcValue, kPowerball, {-0.5, 6.5}},
                              AxisCase{ViewCode::TrendlineMaxAdjacentSpan, kLottoMax, {0.5, 44.5}},
                              AxisCase{ViewCode::TrendlineSerialNumbers, kLottoMax, {-0.5, 7.5}}}) {
        // The draw list is empty, so the axis can only come from the shape. The view's number is
        // printed to tell which case failed.
        EXPECT_EQ(trendline(c.view, {}, c.shape).leftAxis, c.axis) << numberOf(c.view);
    }
}

} // namespace
} // namespace kw::views
