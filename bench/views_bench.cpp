// Time to build each Base and Advanced view over 3,000 draws of a 49-number game.
// The grids must be ready in well under 100 ms; this prints the median of several runs per view.

#include "core/views/advanced/advancedview.h"
#include "core/views/base/baseview.h"
#include "core/views/viewcodes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kDraws = 3000;
constexpr int kBallCount = 49;
constexpr int kRuns = 15;

kw::DrawList randomDraws()
{
    std::mt19937 engine(20060101);
    std::vector<int> balls(kBallCount);
    for (int n = 0; n < kBallCount; ++n)
        balls[static_cast<std::size_t>(n)] = n + 1;
    kw::DrawList draws;
    for (int i = 0; i < kDraws; ++i) {
        std::shuffle(balls.begin(), balls.end(), engine);
        std::sort(balls.begin(), balls.begin() + 6);
        kw::Draw draw;
        draw.date = "2006-01-01";
        for (int k = 0; k < 6; ++k)
            draw.numbers[static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(balls[static_cast<std::size_t>(k)]);
        draws.push_back(draw);
    }
    return draws;
}

template <typename Build> double medianMilliseconds(Build build)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const auto table = build();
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
    const auto draws = randomDraws();
    double worst = 0;
    std::printf("view  median ms over %d draws (N = %d)\n", kDraws, kBallCount);
    for (const auto& view : kw::views::allViews()) {
        double ms = 0;
        if (view.family == kw::views::ViewFamily::Base)
            ms = medianMilliseconds([&] {
                return kw::views::buildBaseView(draws, {view.code, kBallCount, 1});
            });
        else if (view.family == kw::views::ViewFamily::Advanced)
            ms = medianMilliseconds([&] {
                return kw::views::buildAdvancedView(draws, {view.code, kBallCount});
            });
        else
            continue;
        worst = std::max(worst, ms);
        std::printf("%4d  %8.2f\n", view.code, ms);
    }
    std::printf("slowest %.2f ms (limit 100 ms)\n", worst);
    return worst < 100.0 ? 0 : 1;
}
