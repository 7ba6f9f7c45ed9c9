// Time to build each frequency table over 3,000 draws of a game of each shape, in listing order and
// in each of the four frequency orders. A table must be ready, ordered, in well under 100 ms; this
// prints the median of several runs per view and order.

#include "benchsupport.h"
#include "core/views/frequency/frequencyorder.h"
#include "core/views/frequency/frequencyview.h"
#include "core/views/viewcodes.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDraws = 3000;
constexpr int kRuns = 21;

} // namespace

int main()
{
    double worst = 0;
    for (const kw::bench::BenchShape& game : kw::bench::kViewShapes) {
        const kw::GameShape& shape = game.shape;
        const auto draws = kw::bench::randomDraws(kDraws, shape, 20240101);
        std::printf("view  median ms over %d draws of %s, by order\n", kDraws, game.name);
        std::printf("           0       1       2       3       4\n");
        for (const kw::views::ViewCode view : kw::views::allViewCodes()) {
            // The pair tables have a bench of their own.
            if (kw::views::familyOf(view) != kw::views::ViewFamily::Frequency ||
                kw::views::isPairView(view) || !kw::views::hasView(shape, view))
                continue;
            std::printf("%4d", kw::views::numberOf(view));
            for (int order = 0; order <= kw::views::kLastFrequencyOrder; ++order) {
                const double ms = kw::bench::medianMilliseconds(kRuns, [&] {
                    return std::size_t(kw::views::buildFrequencyView(draws, {view, shape, order}).rowCount());
                });
                worst = std::max(worst, ms);
                std::printf("  %6.3f", ms);
            }
            std::printf("\n");
        }
    }
    std::printf("slowest %.3f ms (limit 100 ms)\n", worst);
    return worst < 100.0 ? 0 : 1;
}
