#include "core/model/failure.h"
#include "core/views/charts/pagecursor.h"
#include "core/views/trendline/trendlinepagesize.h"
#include "core/views/trendline/trendlineview.h"
#include "views/chartdrawfixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace kw::views {
namespace {

using kw::testing::chartDraws;
using kw::testing::makeDraw;

constexpr int kN49 = 49;

ChartSpec build(int viewCode, const DrawList& newestFirst, int pageSize = 50, std::vector<bool> lines = {},
                int ballCount = kN49)
{
    return buildTrendlineView(
        newestFirst, {static_cast<ViewCode>(viewCode), ballCount, "Lotto 6/49", pageSize, std::move(lines)});
}

// --- which draws are plotted and how they page -------------------------------------------------

struct PagingCase {
    int draws;
    int pageSize;
    int points; ///< K = R - (R mod P), R at most 800
    int pages;
};

class TrendlinePagingTest : public ::testing::TestWithParam<PagingCase> {};

TEST_P(TrendlinePagingTest, PlotsTheNewestWholePages)
{
    const auto& c = GetParam();
    const DrawList draws = chartDraws(c.draws, kN49);
    const ChartSpec chart = build(0, draws, c.pageSize);
    ASSERT_EQ(chart.series.size(), 1u);
    const auto& points = chart.series[0].points;
    ASSERT_EQ(points.size(), static_cast<std::size_t>(c.points));
    EXPECT_EQ(chart.pageCount, c.pages);
    EXPECT_EQ(chart.pointsPerPage, c.pageSize);
    if (points.empty())
        return;
    // Oldest kept draw on the left, the newest at x = 0, each labelled with its date.
    EXPECT_EQ(points.front().x, -(c.points - 1));
    EXPECT_EQ(points.front().label, draws[static_cast<std::size_t>(c.points - 1)].date);
    EXPECT_EQ(points.back().x, 0);
    EXPECT_EQ(points.back().label, draws.front().date);
    for (std::size_t i = 1; i < points.size(); ++i)
        ASSERT_EQ(points[i].x, points[i - 1].x + 1);

    // The newest page shows the newest P draws; the first page the oldest kept ones.
    const auto newest = pagePoints(chart, chart.series[0], c.pages);
    ASSERT_EQ(newest.size(), static_cast<std::size_t>(c.pageSize));
    EXPECT_EQ(newest.back().x, 0);
    EXPECT_EQ(bottomRange(chart, c.pages), (AxisRange{-c.pageSize + 0.5, 0.5}));
    EXPECT_EQ(pagePoints(chart, chart.series[0], 1).front().x, -(c.points - 1));
    EXPECT_TRUE(pagePoints(chart, chart.series[0], c.pages + 1).empty());
}

INSTANTIATE_TEST_SUITE_P(Examples, TrendlinePagingTest,
                         ::testing::Values(PagingCase{120, 50, 100, 2}, PagingCase{1000, 50, 800, 16},
                                           PagingCase{1000, 55, 770, 14}, PagingCase{800, 100, 800, 8},
                                           PagingCase{49, 50, 0, 0}, PagingCase{0, 20, 0, 0}),
                         [](const auto& testCase) {
                             return std::to_string(testCase.param.draws) + "draws" +
                                    std::to_string(testCase.param.pageSize) + "perPage";
                         });

TEST(TrendlinePaging, OpensOnTheNewestPageAndStopsAtBothEnds)
{
    PageCursor two(2);
    EXPECT_EQ(two.page(), 2);
    EXPECT_TRUE(two.canGoBack());
    EXPECT_FALSE(two.canGoForward());
    two.back();
    EXPECT_EQ(two.page(), 1);
    EXPECT_FALSE(two.canGoBack());
    EXPECT_TRUE(two.canGoForward());
    two.back();
    EXPECT_EQ(two.page(), 1);
    two.forward();
    EXPECT_EQ(two.page(), 2);

    for (const int pages : {0, 1}) {
        const PageCursor cursor(pages);
        EXPECT_FALSE(cursor.canGoBack()) << pages;
        EXPECT_FALSE(cursor.canGoForward()) << pages;
    }
}

TEST(TrendlinePaging, ZoomMovesThePageSizeInStepsOfFiveBetween20And100)
{
    int size = kDefaultTrendlinePageSize;
    EXPECT_EQ(trendlinePageSizeText(size).english(), "50/Page");
    size = widerTrendlinePage(size);
    EXPECT_EQ(trendlinePageSizeText(size).english(), "55/Page");
    for (int press = 1; press < 10; ++press) {
        EXPECT_TRUE(canWidenTrendlinePage(size)) << size;
        size = widerTrendlinePage(size);
    }
    EXPECT_EQ(size, 100);
    EXPECT_FALSE(canWidenTrendlinePage(size));
    EXPECT_EQ(widerTrendlinePage(size), 100);

    size = 50;
    for (int press = 0; press < 6; ++press) {
        EXPECT_TRUE(canNarrowTrendlinePage(size)) << size;
        size = narrowerTrendlinePage(size);
    }
    EXPECT_EQ(size, 20);
    EXPECT_FALSE(canNarrowTrendlinePage(size));
    EXPECT_EQ(narrowerTrendlinePage(size), 20);

    for (const int reachable : {20, 55, 100})
        EXPECT_TRUE(isTrendlinePageSize(reachable)) << reachable;
    for (const int unreachable : {15, 23, 105})
        EXPECT_FALSE(isTrendlinePageSize(unreachable)) << unreachable;
}

// --- the values, colours and axes of each view -------------------------------------------------

struct ValueCase {
    int code;
    std::vector<int> values; ///< per series, of the draw 01 06 12 20 31 46 in a 49-number game
    std::vector<Rgb> colours;
    AxisRange axis; ///< for N = 49
};

class TrendlineValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(TrendlineValueTest, SeriesCarryTheViewsValuesInItsColours)
{
    const auto& c = GetParam();
    const ChartSpec chart = build(c.code, DrawList(20, makeDraw("2006-01-07", 1, 6, 12, 20, 31, 46)), 20);
    ASSERT_EQ(chart.series.size(), c.values.size());
    for (std::size_t s = 0; s < c.values.size(); ++s) {
        const ChartSeries& series = chart.series[s];
        ASSERT_EQ(series.points.size(), 20u);
        EXPECT_EQ(series.points.front().y, c.values[s]) << "series " << s;
        EXPECT_EQ(series.points.back().colour, c.colours[s]) << "series " << s;
        EXPECT_EQ(series.kind, SeriesKind::Line);
        EXPECT_TRUE(series.marks);
    }
    EXPECT_EQ(chart.leftAxis, c.axis);
    EXPECT_FALSE(chart.bottomAxis);
    EXPECT_EQ(chart.bottomLabelAngle, 90);
}

constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kFuchsia{255, 0, 255};
constexpr Rgb kLightOrange{255, 136, 0};

INSTANTIATE_TEST_SUITE_P(
    Views, TrendlineValueTest,
    ::testing::Values(
        ValueCase{6,
                  {1, 6, 12, 20, 31, 46},
                  {kRed, kBlue, kGreen, {255, 255, 0}, {255, 128, 0}, {128, 0, 255}},
                  {0.5, 49.9}},
        ValueCase{0, {116}, {kGreen}, {20.5, 279.8}}, ValueCase{20, {19}, {kRed}, {3.5, 47.5}},
        ValueCase{4, {45}, {{255, 127, 0}}, {4.5, 48.5}},
        ValueCase{5, {0, 0}, {{255, 0, 127}, kGreen}, {-0.5, 6.5}},
        ValueCase{7, {4, 2}, {{128, 0, 128}, {255, 119, 0}}, {-0.5, 6.5}},
        ValueCase{21, {6}, {kRed}, {-0.5, 9.8}}, ValueCase{14, {8}, {{0, 136, 255}}, {-0.5, 10.8}},
        ValueCase{1, {2}, {kGreen}, {-0.5, 6.5}}, ValueCase{3, {2}, {kGreen}, {-0.5, 6.5}},
        ValueCase{13, {2}, {kBlue}, {-0.5, 6.5}},
        ValueCase{17, {2, 3, 1}, {kRed, kBlue, kGreen}, {-0.5, 6.5}},
        ValueCase{12, {1, 2, 3}, {kRed, kBlue, kGreen}, {-0.5, 6.5}},
        ValueCase{15, {5}, {kFuchsia}, {0.5, 5.5}}, ValueCase{18, {15}, {kGreen}, {0.5, 44.5}},
        ValueCase{19, {5}, {kGreen}, {0.5, 9.5}}, ValueCase{8, {5}, {kFuchsia}, {-0.5, 12.8}},
        ValueCase{9, {8}, {kLightOrange}, {-0.5, 18.5}}, ValueCase{10, {6}, {kFuchsia}, {-0.5, 24.5}},
        ValueCase{11, {8}, {kLightOrange}, {-0.5, 30.5}}, ValueCase{16, {16}, {kGreen}, {1.5, 53.5}}),
    [](const auto& testCase) { return std::to_string(testCase.param.code); });

TEST(TrendlineView, SumOfRemainder10AxisSpansThePossibleSums)
{
    EXPECT_EQ(build(16, {}, 50, {}, 35).leftAxis, (AxisRange{2.5, 51.5}));
    EXPECT_EQ(build(16, {}, 50, {}, 49).leftAxis, (AxisRange{1.5, 53.5}));
    EXPECT_EQ(build(16, {}, 50, {}, 60).leftAxis, (AxisRange{-0.5, 54.5}));
}

// --- lines chosen by check boxes ---------------------------------------------------------------

struct LinesCase {
    const char* name;
    int code;
    std::vector<bool> lines;
    std::vector<int> values; ///< per series, of the draw 01 06 12 20 31 46
    std::vector<Rgb> colours;
};

class TrendlineLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(TrendlineLinesTest, CheckedLinesFillTheSeriesInLineOrderKeepingTheirColours)
{
    const auto& c = GetParam();
    const ChartSpec chart =
        build(c.code, DrawList(120, makeDraw("2006-01-07", 1, 6, 12, 20, 31, 46)), 50, c.lines);
    ASSERT_EQ(chart.series.size(), c.values.size());
    for (std::size_t s = 0; s < c.values.size(); ++s) {
        EXPECT_EQ(chart.series[s].points.size(), 100u);
        EXPECT_EQ(chart.series[s].points.front().y, c.values[s]) << "series " << s;
        EXPECT_EQ(chart.series[s].points.front().colour, c.colours[s]) << "series " << s;
    }
    // An empty chart still pages.
    EXPECT_EQ(chart.pageCount, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, TrendlineLinesTest,
    ::testing::Values(
        LinesCase{"MinAndMax", 6, {true, false, false, false, false, true}, {1, 46}, {kRed, {128, 0, 255}}},
        LinesCase{"ThirdMaxOnly", 6, {false, false, false, true, false, false}, {20}, {{255, 255, 0}}},
        LinesCase{"NoNumbers", 6, {false, false, false, false, false, false}, {}, {}},
        LinesCase{"Type2Only", 17, {false, false, true}, {1}, {kGreen}},
        LinesCase{"SmallAndMiddle", 12, {false, true, true}, {2, 3}, {kBlue, kGreen}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TrendlineView, LineViewsNameTheirLinesInLineOrder)
{
    const auto numbers = trendlineLines(ViewCode::TrendlineNumbers);
    ASSERT_EQ(numbers.size(), 6u);
    EXPECT_EQ(numbers[0], "Min. Number");
    EXPECT_EQ(numbers[3], "3rd Max. Number");
    ASSERT_EQ(trendlineLines(ViewCode::TrendlineType012).size(), 3u);
    EXPECT_EQ(trendlineLines(ViewCode::TrendlineType012)[1], "1 Type Count");
    ASSERT_EQ(trendlineLines(ViewCode::TrendlineSmallMiddleLarge).size(), 3u);
    EXPECT_EQ(trendlineLines(ViewCode::TrendlineSmallMiddleLarge)[0], "Large Count");
    EXPECT_TRUE(trendlineLines(ViewCode::TrendlineSum).empty());
    // A line's series bears its name.
    const ChartSpec chart =
        build(numberOf(ViewCode::TrendlineSmallMiddleLarge), {}, 50, {false, true, false});
    ASSERT_EQ(chart.series.size(), 1u);
    EXPECT_EQ(chart.series[0].name, "Middle Count");
}

TEST(TrendlineView, TitleAndLegend)
{
    const ChartSpec sum = build(0, {});
    EXPECT_EQ(sum.title, "Lotto 6/49 - Sum Trendline");
    ASSERT_EQ(sum.legend.size(), 1u);
    EXPECT_EQ(sum.legend[0].text, "Sum");

    const ChartSpec serial = build(5, {});
    EXPECT_EQ(serial.title, "Lotto 6/49 - Serial Number Trendline");
    ASSERT_EQ(serial.legend.size(), 2u);
    EXPECT_EQ(serial.legend[1].text, "Green: Serial Num Group");

    const ChartSpec types = build(17, {});
    ASSERT_EQ(types.legend.size(), 3u);
    EXPECT_EQ(types.legend[2].text, "Green: 2 Type Count");
    EXPECT_EQ(build(7, {}).title, "Lotto 6/49 - Same Units Number Trendlines");
}

TEST(TrendlineView, ReadsAtMostThe800NewestDraws)
{
    const DrawList draws = chartDraws(900, kN49);
    const ChartSpec chart = build(0, draws, 100);
    EXPECT_EQ(chart.series[0].points.front().label, draws[799].date);
}

TEST(TrendlineView, RefusesWhatItCannotBuild)
{
    EXPECT_THROW(build(2, {}), kw::Failure);
    EXPECT_THROW(build(22, {}), kw::Failure);
    EXPECT_THROW(build(0, {}, 0), kw::Failure);
    EXPECT_THROW(build(6, {}, 50, {true, true, true}), kw::Failure);
    EXPECT_THROW(build(0, {}, 50, {true}), kw::Failure);
}

} // namespace
} // namespace kw::views
