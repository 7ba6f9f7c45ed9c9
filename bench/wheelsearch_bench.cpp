// The wheel searches of kw_wheelgen: on six-number wheels the greedy start, the exchange, the
// annealing and the orbit search, then the annealing on five- and seven-number wheels, each with a
// fixed seed and step count, and the check of the largest six-number wheel, each the median of a
// few runs. The sizes reached are printed too: the same seed and steps must give the same wheel
// whatever the speed. Run: wheelsearch_bench [runs] (default 3).

#include "benchsupport.h"
#include "core/filtration/wheels/wheelcover.h"
#include "core/filtration/wheels/wheelsearch.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace kw::filtration;

struct SearchRun {
    const char* name;
    int poolSize;
    int guarantee;
    WheelSearchMethod method;
    std::uint64_t steps;
    int cycleLength = 0;
    int cycleCount = 0;
    int ticketSize = 6;
};

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    const std::vector<SearchRun> searches = {
        {"greedy 5 if 6, pool 30", 30, 5, WheelSearchMethod::Annealing, 0},
        {"exchange 5 if 6, pool 16", 16, 5, WheelSearchMethod::Exchange, 1'000'000},
        {"annealing 5 if 6, pool 24", 24, 5, WheelSearchMethod::Annealing, 3'000'000},
        {"annealing 4 if 6, pool 22", 22, 4, WheelSearchMethod::Annealing, 300'000},
        {"annealing 3 if 6, pool 20", 20, 3, WheelSearchMethod::Annealing, 100'000},
        {"orbits 3 if 6, pool 20 (10x2)", 20, 3, WheelSearchMethod::Orbits, 200'000, 10, 2},
        {"annealing 4 if 5, pool 24", 24, 4, WheelSearchMethod::Annealing, 3'000'000, 0, 0, 5},
        {"annealing 3 if 5, pool 24", 24, 3, WheelSearchMethod::Annealing, 300'000, 0, 0, 5},
        {"annealing 6 if 7, pool 18", 18, 6, WheelSearchMethod::Annealing, 3'000'000, 0, 0, 7},
        {"annealing 4 if 7, pool 18", 18, 4, WheelSearchMethod::Annealing, 100'000, 0, 0, 7},
    };
    Wheel largest;
    for (const SearchRun& search : searches) {
        WheelSearchParams params;
        params.poolSize = search.poolSize;
        params.ticketSize = search.ticketSize;
        params.guarantee = search.guarantee;
        params.method = search.method;
        params.steps = search.steps;
        params.cycleLength = search.cycleLength;
        params.cycleCount = search.cycleCount;
        std::size_t size = 0;
        const double milliseconds = kw::bench::medianMilliseconds(runs, [&] {
            WheelSearchResult result = searchWheel(params);
            size = result.wheel.tickets.size();
            if (search.poolSize == 30 && search.ticketSize == 6) {
                largest = std::move(result.wheel);
            }
            return size;
        });
        std::printf("%-32s %10.1f ms  %zu tickets\n", search.name, milliseconds, size);
    }
    const double check = kw::bench::medianMilliseconds(
        runs, [&] { return checkWheelCover(largest).ok() ? std::size_t{1} : std::size_t{0}; });
    std::printf("%-32s %10.1f ms\n", "check of the pool-30 wheel", check);
    return 0;
}
