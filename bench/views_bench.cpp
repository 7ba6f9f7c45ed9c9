// Time to build each Base and Advanced view over 3,000 draws of a game of each shape (six of 49, five
// of 69 with a second drum, seven of 50, six of 90 ...). The grids must be ready in well under
// 100 ms; this prints the median of several runs per view.

#include "benchsupport.h"
#include "core/views/advanced/advancedview.h"
#include "core/views/base/baseview.h"
#include "core/views/viewcodes.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDraws = 3000;
constexpr int kRuns = 15;

} // namespace

int main()
{
    double worst = 0;
    for (const kw::bench::BenchShape& game : kw::bench::kViewShapes) {
        const kw::GameShape& shape = game.shape;
        const auto draws = kw::bench::randomDraws(kDraws, shape);
        std::printf("view  median ms over %d draws of %s\n", kDraws, game.name);
        for (const kw::views::ViewCode view : kw::views::allViewCodes()) {
            double ms = 0;
            if (!kw::views::hasView(shape, view))
                continue;
            if (kw::views::familyOf(view) == kw::views::ViewFamily::Base)
                ms = kw::bench::medianMilliseconds(kRuns, [&] {
                    return std::size_t(kw::views::buildBaseView(draws, {view, shape, 1}).rowCount());
                });
            else if (kw::views::familyOf(view) == kw::views::ViewFamily::Advanced)
                ms = kw::bench::medianMilliseconds(kRuns, [&] {
                    return std::size_t(kw::views::buildAdvancedView(draws, {view, shape}).rowCount());
                });
            else
                continue;
            worst = std::max(worst, ms);
            std::printf("%4d  %8.2f\n", kw::views::numberOf(view), ms);
        }
    }
    std::printf("slowest %.2f ms (limit 100 ms)\n", worst);
    return worst < 100.0 ? 0 : 1;
}
