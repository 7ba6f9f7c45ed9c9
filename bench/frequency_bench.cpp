// Time to build each frequency table over 3,000 draws of a 49-number game, in listing order and in
// each of the four frequency orders. A table must be ready, ordered, in well under 100 ms; this
// prints the median of several runs per view and order.

#include "core/views/frequency/frequencyorder.h"
#include "core/views/frequency/frequencyview.h"
#include "core/views/viewcodes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int kDraws = 3000;
constexpr int kBallCount = 49;
constexpr int kRuns = 21;

// Six distinct numbers of 1..N per draw, ascending, from a fixed seed so every run times the same draws.
kw::DrawList sampleDraws()
{
    std::mt19937 engine(20240101);
    std::vector<std::uint8_t> balls(kBallCount);
    std::iota(balls.begin(), balls.end(), std::uint8_t{1});
    kw::DrawList draws(kDraws);
    for (kw::Draw& draw : draws) {
        std::shuffle(balls.begin(), balls.end(), engine);
        std::copy_n(balls.begin(), 6, draw.numbers.begin());
        std::sort(draw.numbers.begin(), draw.numbers.end());
    }
    return draws;
}

double medianMilliseconds(const kw::DrawList& draws, int viewCode, int order)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const auto table = kw::views::buildFrequencyView(draws, {viewCode, kBallCount, order});
        const auto stop = std::chrono::steady_clock::now();
        if (table.rowCount() == 0)
            std::puts("empty table");
        times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

} // namespace

int main()
{
    const auto draws = sampleDraws();
    double worst = 0;
    std::printf("view  median ms over %d draws (N = %d), by order\n", kDraws, kBallCount);
    std::printf("           0       1       2       3       4\n");
    for (const auto& view : kw::views::viewsOf(kw::views::ViewFamily::Frequency)) {
        std::printf("%4d", view.code);
        for (int order = 0; order <= kw::views::kLastFrequencyOrder; ++order) {
            const double ms = medianMilliseconds(draws, view.code, order);
            worst = std::max(worst, ms);
            std::printf("  %6.3f", ms);
        }
        std::printf("\n");
    }
    std::printf("slowest %.3f ms (limit 100 ms)\n", worst);
    return worst < 100.0 ? 0 : 1;
}
