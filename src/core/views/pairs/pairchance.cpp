#include "core/views/pairs/pairchance.h"

#include "core/statistics/binomialtest.h"
#include "core/views/pairs/heatscale.h"

#include <algorithm>
#include <cmath>

namespace kw::views {

std::vector<double> pairPValues(const std::vector<PairRow>& rows, Pick pick)
{
    std::vector<double> pValues;
    pValues.reserve(rows.size());
    for (const PairRow& row : rows) {
        if (row.draws < 1) {
            pValues.push_back(1);
            continue;
        }
        const PairChance chance = pairChance(pick, row.size);
        pValues.push_back(statistics::binomialTestP(
            row.amount, row.draws, static_cast<double>(chance.sets) / static_cast<double>(chance.draws)));
    }
    return pValues;
}

Rgb chanceHeatColour(double difference, double p)
{
    const double depth = std::clamp(std::log(std::max(p, kFullShadeP)) / std::log(kFullShadeP), 0.0, 1.0);
    return heatColour(difference < 0 ? -depth : depth, 1);
}

} // namespace kw::views
