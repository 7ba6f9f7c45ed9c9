#pragma once

#include <span>
#include <vector>

namespace kw::statistics {

/// The Holm step-down adjustment of p values tested together, in the order given: with the values
/// sorted ascending, the i-th smallest (i from 1) becomes the largest of (m - j + 1) x p(j) over j <= i,
/// capped at 1 (m values in all). A deviation is significant at a level after the adjustment when
/// it is before, for one test of the m, at that level: however many numbers are looked at, the chance
/// that any of them looks significant by chance alone stays at the level.
std::vector<double> holmAdjusted(std::span<const double> pValues);

} // namespace kw::statistics
