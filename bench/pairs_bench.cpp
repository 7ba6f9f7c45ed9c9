// Time to tally every pair and every triple over 3,000 draws of a 60-number game (1,770 pairs and
// 34,220 triples) and to write the table as the command line does. A table must be ready in well under
// 100 ms; this prints the median of several runs of each.

#include "benchsupport.h"
#include "core/views/pairs/paircolumns.h"
#include "core/views/pairs/pairtally.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kDraws = 3000;
constexpr int kBallCount = 60;
constexpr int kRuns = 21;

} // namespace

int main()
{
    const auto draws = kw::bench::randomDraws(kDraws, kBallCount, 20240101);
    double worst = 0;
    std::printf("size  tally ms  with csv ms  (%d draws, N = %d)\n", kDraws, kBallCount);
    for (const int size : {2, 3}) {
        const double tally = kw::bench::medianMilliseconds(kRuns, [&] {
            return kw::views::tallyPairs(draws, {kBallCount, size, 0}).size();
        });
        const double csv = kw::bench::medianMilliseconds(kRuns, [&] {
            return kw::views::pairsCsv(kw::views::tallyPairs(draws, {kBallCount, size, 0})).size();
        });
        worst = std::max(worst, csv);
        std::printf("%4d  %8.3f  %11.3f\n", size, tally, csv);
    }
    std::printf("slowest %.3f ms (limit 100 ms)\n", worst);
    return worst < 100.0 ? 0 : 1;
}
