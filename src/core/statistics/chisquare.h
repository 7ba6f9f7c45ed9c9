#pragma once

#include <span>

namespace kw::statistics {

/// How even the counts of a drum's numbers are over a range of draws, as one figure.
struct ChiSquare {
    double statistic = 0;
    int degreesOfFreedom = 0;
    double p = 1; ///< the chance of a statistic at least this large by chance alone
};

/// The chi-square of the counts of numbers 1..n (counts[i] for number i + 1) over `draws` draws that
/// each take `drawnPerDraw` different numbers: the sum of (count - expected)^2 / expected, with
/// expected = draws x drawnPerDraw / n, times (n - 1) / (n - drawnPerDraw). The numbers of one draw
/// are drawn without replacement, so a count varies less than a free one would; the factor makes the
/// sum chi-square distributed with n - 1 degrees of freedom (its mean is exactly n - 1). Needs
/// draws >= 1 and 1 <= drawnPerDraw < n.
ChiSquare countsChiSquare(std::span<const int> counts, int draws, int drawnPerDraw);

} // namespace kw::statistics
