// Time to build each statistical and trendline chart from 3,000 draws of a game of each shape, and
// what a trendline zoom and page change cost in the core for a 49-number game. The charts must be built in
// well under 100 ms; this prints the median of several runs per view.

#include "benchsupport.h"
#include "core/views/charts/chartspec.h"
#include "core/views/statistical/statisticalview.h"
#include "core/views/trendline/trendlineview.h"
#include "core/views/viewcodes.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDraws = 3000;
constexpr int kBallCount = 49;
constexpr int kRuns = 15;

std::size_t pointCount(const kw::views::ChartSpec& chart)
{
    std::size_t points = 0;
    for (const auto& series : chart.series)
        points += series.points.size();
    return points;
}

} // namespace

int main()
{
    using namespace kw::views;
    double worst = 0;
    for (const kw::bench::BenchShape& game : kw::bench::kViewShapes) {
        const kw::Pick pick = game.shape.main();
        const auto shapeDraws = kw::bench::randomDraws(kDraws, game.shape);
        std::printf("view  median ms over %d draws of %s\n", kDraws, game.name);
        for (const ViewCode view : allViewCodes()) {
            double ms = 0;
            if (familyOf(view) == ViewFamily::Statistical)
                ms = kw::bench::medianMilliseconds(kRuns, [&] {
                    return pointCount(buildStatisticalView(
                        shapeDraws, {view, pick, game.name, "2006-01-01", "2030-01-01"}));
                });
            else if (familyOf(view) == ViewFamily::Trendline)
                ms = kw::bench::medianMilliseconds(kRuns, [&] {
                    return pointCount(buildTrendlineView(shapeDraws, {view, pick, game.name, 50, {}}));
                });
            else
                continue;
            worst = std::max(worst, ms);
            std::printf("%4d  %8.3f\n", numberOf(view), ms);
        }
    }
    const auto draws = kw::bench::randomDraws(kDraws, kBallCount);

    // A zoom builds the Numbers chart again at the new page size; a page change only picks the page's
    // points of each series.
    const double zoom = kw::bench::medianMilliseconds(kRuns, [&] {
        return pointCount(
            buildTrendlineView(draws, {ViewCode::TrendlineNumbers, kBallCount, "Lotto 6/49", 55, {}}));
    });
    const ChartSpec numbers =
        buildTrendlineView(draws, {ViewCode::TrendlineNumbers, kBallCount, "Lotto 6/49", 20, {}});
    const double paging =
        kw::bench::medianMilliseconds(kRuns,
                                      [&] {
                                          std::size_t points = 0;
                                          for (int page = 1; page <= numbers.pageCount; ++page)
                                              for (const auto& series : numbers.series)
                                                  points += pagePoints(numbers, series, page).size();
                                          return points;
                                      }) /
        numbers.pageCount;
    std::printf("zoom (Numbers, 6 lines of 770 points)  %8.3f ms\n", zoom);
    std::printf("page change (6 lines of 20 points)     %8.4f ms\n", paging);
    std::printf("slowest build %.3f ms (limit 100 ms)\n", worst);
    return worst < 100.0 ? 0 : 1;
}
