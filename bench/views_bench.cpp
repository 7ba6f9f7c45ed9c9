// Time to build each Base and Advanced view over 3,000 draws of a 49-number game.
// The grids must be ready in well under 100 ms; this prints the median of several runs per view.

#include "benchsupport.h"
#include "core/views/advanced/advancedview.h"
#include "core/views/base/baseview.h"
#include "core/views/viewcodes.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDraws = 3000;
constexpr int kBallCount = 49;
constexpr int kRuns = 15;

} // namespace

int main()
{
    const auto draws = kw::bench::randomDraws(kDraws, kBallCount);
    double worst = 0;
    std::printf("view  median ms over %d draws (N = %d)\n", kDraws, kBallCount);
    for (const kw::views::ViewCode view : kw::views::allViewCodes()) {
        double ms = 0;
        if (kw::views::familyOf(view) == kw::views::ViewFamily::Base)
            ms = kw::bench::medianMilliseconds(kRuns, [&] {
                return std::size_t(kw::views::buildBaseView(draws, {view, {6, kBallCount}, 1}).rowCount());
            });
        else if (kw::views::familyOf(view) == kw::views::ViewFamily::Advanced)
            ms = kw::bench::medianMilliseconds(kRuns, [&] {
                return std::size_t(kw::views::buildAdvancedView(draws, {view, {6, kBallCount}}).rowCount());
            });
        else
            continue;
        worst = std::max(worst, ms);
        std::printf("%4d  %8.2f\n", kw::views::numberOf(view), ms);
    }
    std::printf("slowest %.2f ms (limit 100 ms)\n", worst);
    return worst < 100.0 ? 0 : 1;
}
