// Time to tally every pair and every triple over 3,000 draws of a 60-number game (1,770 pairs and
// 34,220 triples), of seven of 50 and of six of 90 (117,480 triples), and to write the table as the
// command line does and as the grid of the window. A table must be ready in well under 100 ms; this prints
// the median of several runs of each.

#include "benchsupport.h"
#include "core/views/pairs/paircolumns.h"
#include "core/views/pairs/pairtally.h"
#include "core/views/pairs/pairview.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kDraws = 3000;
constexpr int kRuns = 21;

} // namespace

int main()
{
    double worst = 0;
    for (const kw::Pick pick : {kw::Pick(6, 60), kw::Pick(7, 50), kw::Pick(6, 90)}) {
        const auto draws =
            kw::bench::randomDraws(kDraws, kw::GameShape{pick.count, pick.ballCount}, 20240101);
        std::printf("size  tally ms  with csv ms  grid ms  (%d draws of %d of %d)\n", kDraws, pick.count,
                    pick.ballCount);
        for (const int size : {2, 3}) {
            const double tally = kw::bench::medianMilliseconds(kRuns, [&] {
                return kw::views::tallyPairs(draws, {pick, size, 0}).size();
            });
            const double csv = kw::bench::medianMilliseconds(kRuns, [&] {
                return kw::views::pairsCsv(kw::views::tallyPairs(draws, {pick, size, 0})).size();
            });
            const kw::views::ViewCode view =
                size == 2 ? kw::views::ViewCode::Pairs : kw::views::ViewCode::Triples;
            const double grid = kw::bench::medianMilliseconds(kRuns, [&] {
                return std::size_t(
                    kw::views::buildPairView(draws, {view, kw::GameShape{pick.count, pick.ballCount}, 1, 0})
                        .rowCount());
            });
            worst = std::max({worst, csv, grid});
            std::printf("%4d  %8.3f  %11.3f  %7.3f\n", size, tally, csv, grid);
        }
    }
    std::printf("slowest %.3f ms (limit 100 ms)\n", worst);
    return worst < 100.0 ? 0 : 1;
}
