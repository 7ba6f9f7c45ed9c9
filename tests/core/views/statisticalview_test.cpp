#include "core/model/failure.h"
#include "core/views/statistical/statisticalview.h"
#include "views/chartdrawfixture.h"

#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>

namespace kw::views {
namespace {

using kw::testing::chartDraws;
using kw::testing::makeDraw;

constexpr int kN49 = 49;

ChartSpec build(int viewCode, const DrawList& draws, int ballCount = kN49)
{
    return buildStatisticalView(
        draws, {static_cast<ViewCode>(viewCode), ballCount, "Lotto 6/49", "2006-01-07", "2008-05-31"});
}

// --- what each view charts -----------------------------------------------------------------

struct LayoutCase {
    int code;
    double firstX;
    double lastX;
    AxisRange bottom;
    int angle;
    bool keepsAngle;
    const char* firstLabel; ///< of the expected series, which the bottom axis shows
    const char* lastLabel;
};

class StatisticalLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(StatisticalLayoutTest, OneBarPairPerValueOnAFixedAxis)
{
    const auto& c = GetParam();
    const ChartSpec chart = build(c.code, chartDraws(30, kN49));
    ASSERT_EQ(chart.series.size(), 2u);
    const ChartSeries& expected = chart.series[0];
    const ChartSeries& real = chart.series[1];
    const auto values = static_cast<std::size_t>(c.lastX - c.firstX + 1);
    ASSERT_EQ(real.points.size(), values);
    ASSERT_EQ(expected.points.size(), values);
    EXPECT_EQ(real.points.front().x, c.firstX);
    EXPECT_EQ(real.points.back().x, c.lastX);
    EXPECT_EQ(expected.points.front().label, c.firstLabel);
    EXPECT_EQ(expected.points.back().label, c.lastLabel);
    EXPECT_EQ(real.points.back().label, std::to_string(int(c.lastX)));
    EXPECT_EQ(chart.bottomAxis, c.bottom);
    EXPECT_FALSE(chart.leftAxis);
    EXPECT_EQ(chart.bottomLabelAngle, c.angle);
    EXPECT_EQ(chart.keepsLabelAngle, c.keepsAngle);
    EXPECT_FALSE(chart.isPaged());

    EXPECT_EQ(expected.kind, SeriesKind::Bar);
    EXPECT_EQ(expected.barWidthPercent, 40);
    EXPECT_EQ(expected.barOffsetPercent, 10);
    EXPECT_FALSE(expected.marks);
    EXPECT_EQ(real.barWidthPercent, 85);
    EXPECT_EQ(real.barOffsetPercent, -10);
    EXPECT_TRUE(real.marks);
    EXPECT_EQ(expected.points.front().colour, (Rgb{0, 128, 0}));
    EXPECT_EQ(real.points.front().colour, (Rgb{255, 0, 0}));

    // Every draw is counted once, and chance spreads the same number of draws over the values.
    double realTotal = 0;
    double expectedTotal = 0;
    for (std::size_t i = 0; i < values; ++i) {
        realTotal += real.points[i].y;
        expectedTotal += expected.points[i].y;
    }
    EXPECT_EQ(realTotal, 30);
    EXPECT_NEAR(expectedTotal, 30, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Views, StatisticalLayoutTest,
                         ::testing::Values(LayoutCase{22, 0, 6, {-1, 7}, 90, false, "0O / 6E", "6O / 0E"},
                                           LayoutCase{26, 0, 6, {-1, 7}, 90, false, "0B / 6S", "6B / 0S"},
                                           LayoutCase{29, 0, 6, {-1, 7}, 90, false, "0P / 6C", "6P / 0C"},
                                           LayoutCase{24, 1, 28, {0, 29}, 90, false, "006", "600"},
                                           LayoutCase{28, 1, 28, {0, 29}, 90, false, "0S/0M/6L", "6S/0M/0L"},
                                           LayoutCase{23, 5, 48, {4, 49}, 0, true, "5", "48"},
                                           LayoutCase{27, 0, 10, {-1, 11}, 0, true, "0", "10"}),
                         [](const auto& testCase) { return std::to_string(testCase.param.code); });

// --- counting ------------------------------------------------------------------------------

struct HitCase {
    int code;
    double x; ///< where the draw 01 06 12 20 31 46 of a 49-number game counts
};

class StatisticalHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(StatisticalHitTest, ADrawCountsAtItsValue)
{
    const ChartSpec chart = build(GetParam().code, {makeDraw("2006-01-07", 1, 6, 12, 20, 31, 46)});
    for (const ChartPoint& point : chart.series[1].points)
        EXPECT_EQ(point.y, point.x == GetParam().x ? 1 : 0) << "x = " << point.x;
}

// Pattern numbers: (2, 3, 1) has index 7 + 6 + 3 = 16, number 17; (3, 2, 1) has index 7 + 6 + 5 + 2 = 20,
// number 21.
INSTANTIATE_TEST_SUITE_P(Views, StatisticalHitTest,
                         ::testing::Values(HitCase{22, 2}, HitCase{26, 2}, HitCase{29, 2}, HitCase{23, 45},
                                           HitCase{27, 8}, HitCase{24, 17}, HitCase{28, 21}),
                         [](const auto& testCase) { return std::to_string(testCase.param.code); });

TEST(StatisticalView, PatternLabelsFollowThePatternOrder)
{
    const ChartSpec types = build(24, {});
    EXPECT_EQ(types.series[0].points[16].label, "231");
    EXPECT_EQ(types.series[1].points[16].label, "17");
    const ChartSpec bands = build(28, {});
    EXPECT_EQ(bands.series[0].points[20].label, "3S/2M/1L");
}

TEST(StatisticalView, ExpectedCountsScaleTheCountTablesToTheDraws)
{
    const DrawList hundred = chartDraws(100, kN49);
    // 4655200 = C(25, 3) x C(24, 3) of the 13983816 combinations have three odd numbers.
    EXPECT_FLOAT_EQ(static_cast<float>(build(22, hundred).series[0].points[3].y),
                    static_cast<float>(4655200.0 / 13983816.0 * 100));
    EXPECT_NEAR(build(22, hundred).series[0].points[3].y, 33.29, 0.005);
    EXPECT_EQ(build(22, {}).series[0].points[3].y, 0);
}

TEST(StatisticalView, NumbersDrawsAnExpectedLineAcrossTheWholeAxis)
{
    const ChartSpec chart = build(numberOf(ViewCode::StatisticalNumbers), chartDraws(100, kN49));
    const ChartSeries& line = chart.series[0];
    const ChartSeries& bars = chart.series[1];
    EXPECT_EQ(line.kind, SeriesKind::Line);
    EXPECT_FALSE(line.pointSymbols);
    EXPECT_FALSE(line.marks);
    EXPECT_EQ(bars.kind, SeriesKind::Bar);
    EXPECT_EQ(bars.barWidthPercent, 60);
    EXPECT_EQ(bars.barOffsetPercent, 0);
    EXPECT_EQ(chart.bottomAxis, (AxisRange{0, 50}));
    EXPECT_EQ(chart.bottomLabelAngle, 90);

    ASSERT_EQ(line.points.size(), 51u);
    for (std::size_t x = 0; x <= 50; ++x) {
        EXPECT_EQ(line.points[x].x, double(x));
        EXPECT_FLOAT_EQ(float(line.points[x].y), 600.0f / 49);
        EXPECT_EQ(line.points[x].colour, (Rgb{0, 0, 255}));
    }
    EXPECT_NEAR(line.points[0].y, 12.24, 0.005);
    EXPECT_EQ(line.points.front().label, "");
    EXPECT_EQ(line.points.back().label, "");
    EXPECT_EQ(line.points[7].label, "7");

    ASSERT_EQ(bars.points.size(), 49u);
    EXPECT_EQ(bars.points.front().x, 1);
    EXPECT_EQ(bars.points.back().x, 49);
    const double counted = std::accumulate(bars.points.begin(), bars.points.end(), 0.0,
                                           [](double sum, const ChartPoint& p) { return sum + p.y; });
    EXPECT_EQ(counted, 600);
}

TEST(StatisticalView, TitleNamesTheGameTheViewAndTheRange)
{
    EXPECT_EQ(build(22, {}).title, "Lotto 6/49 - Odd Count Statistic Graph (2006-01-07~2008-05-31)");
    EXPECT_EQ(build(25, {}).title, "Lotto 6/49 - Numbers Statistic Graph (2006-01-07~2008-05-31)");
}

TEST(StatisticalView, LegendSwatchesFollowTheExpectedColour)
{
    const ChartSpec bars = build(22, {});
    ASSERT_EQ(bars.legend.size(), 2u);
    EXPECT_EQ(bars.legend[0].text, "Real Count");
    EXPECT_EQ(bars.legend[0].colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(bars.legend[1].text, "Expected Count");
    EXPECT_EQ(bars.legend[1].colour, (Rgb{0, 128, 0}));
    EXPECT_EQ(build(25, {}).legend[1].colour, (Rgb{0, 0, 255}));
}

TEST(StatisticalView, RefusesOtherCodes)
{
    for (const int code : {0, 21, 30, 2})
        EXPECT_THROW(build(code, {}), kw::Failure) << code;
}

} // namespace
} // namespace kw::views
