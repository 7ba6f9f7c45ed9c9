#pragma once

#include "core/views/pairs/pairtally.h"
#include "core/views/rgb.h"

#include <vector>

namespace kw::views {

/// The p at and below which the heat map shaded by chance paints a square in its full colour: about
/// one pair of a thousand comes out so far from its expected count by chance alone.
inline constexpr double kFullShadeP = 0.001;

/// The exact two-sided binomial p of each row's count, in the row's order: its D draws of k numbers of
/// 1..N each hold the set with the chance C(N - s, k - s) / C(N, k), the test the numbers' p comes
/// from. 1 for a row of no draws.
std::vector<double> pairPValues(const std::vector<PairRow>& rows, Pick pick);

/// The colour of a square of the heat map shaded by chance: white at p = 1, deepening as p falls
/// (as -log p) to full red for a set drawn more often than chance gives and full blue for one drawn
/// less often, reached at kFullShadeP.
Rgb chanceHeatColour(double difference, double p);

} // namespace kw::views
