#include "core/views/charts/chartspec.h"

#include <gtest/gtest.h>

namespace kw::views {
namespace {

ChartSeries bars(int width, int offset)
{
    ChartSeries series;
    series.kind = SeriesKind::Bar;
    series.barWidthPercent = width;
    series.barOffsetPercent = offset;
    return series;
}

TEST(ChartSpec, BarSeriesStandSideBySideInTheRoomOfEachValue)
{
    ChartSpec pair;
    pair.series = {bars(40, 10), bars(85, -10)};
    const BarSpan narrow = barSpan(pair, 0, 3);
    EXPECT_NEAR(narrow.left, 2.67, 1e-9);
    EXPECT_NEAR(narrow.right, 2.87, 1e-9);
    const BarSpan wide = barSpan(pair, 1, 3);
    EXPECT_NEAR(wide.left, 2.995, 1e-9);
    EXPECT_NEAR(wide.right, 3.42, 1e-9);

    // A line takes no room: the one bar series is centred on its value.
    ChartSpec lineAndBars;
    lineAndBars.series = {ChartSeries{}, bars(60, 0)};
    const BarSpan alone = barSpan(lineAndBars, 1, 10);
    EXPECT_NEAR(alone.left, 9.7, 1e-9);
    EXPECT_NEAR(alone.right, 10.3, 1e-9);
}

TEST(ChartSpec, UnpagedChartsShowEveryPointOnTheFixedAxis)
{
    ChartSpec chart;
    chart.bottomAxis = AxisRange{-1, 7};
    chart.series = {bars(85, 0)};
    chart.series[0].points = {{0, 1, "0", {}}, {1, 2, "1", {}}};
    EXPECT_EQ(pagePoints(chart, chart.series[0], 1).size(), 2u);
    EXPECT_EQ(bottomRange(chart, 1), (AxisRange{-1, 7}));

    ChartSpec empty;
    empty.pointsPerPage = 50;
    empty.pageCount = 0;
    EXPECT_FALSE(bottomRange(empty, 0));
}

TEST(ChartSpec, TooltipShowsTheBottomLabelTheSeriesAndTheValue)
{
    ChartSpec chart;
    ChartSeries expected;
    expected.name = "Expected";
    expected.points = {{2, 33.28995, "2O / 4E", {}}};
    ChartSeries real = bars(85, -10);
    real.name = "Real";
    real.points = {{2, 25, "2", {}}, {3, 1, "3", {}}};
    chart.series = {expected, real};
    EXPECT_EQ(tooltipText(chart, 0, chart.series[0].points[0]), "2O / 4E\nExpected: 33.29");
    EXPECT_EQ(tooltipText(chart, 1, chart.series[1].points[0]), "2O / 4E\nReal: 25");
    // No label of the first series at x = 3: the point's own.
    EXPECT_EQ(tooltipText(chart, 1, chart.series[1].points[1]), "3\nReal: 1");
}

TEST(ChartSpec, NumbersHaveAtMostTheDecimalsAskedForAndNoTrailingZeros)
{
    EXPECT_EQ(chartNumber(600.0f / 49, 4), "12.2449");
    EXPECT_EQ(chartNumber(3, 4), "3");
    EXPECT_EQ(chartNumber(-0.5, 4), "-0.5");
    EXPECT_EQ(chartNumber(6 * 49 - 14.2, 4), "279.8");
    EXPECT_EQ(chartNumber(-0.00001, 4), "0");
    EXPECT_EQ(chartNumber(-99, 4), "-99");
    EXPECT_EQ(chartNumber(33.28995, 2), "33.29");
}

} // namespace
} // namespace kw::views
