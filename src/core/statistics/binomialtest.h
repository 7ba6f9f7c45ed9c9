#pragma once

namespace kw::statistics {

/// The exact two-sided binomial test: how likely a count as far from what chance gives as `count` is,
/// in `trials` trials of chance `chance` each. The sum of P(X = i) over every i with P(X = i) <= P(X =
/// count) x (1 + 1e-7), the slack keeping a tie of two equal terms a tie whatever the rounding; 1 at
/// most. Needs 0 <= count <= trials, trials >= 1 and 0 < chance < 1.
double binomialTestP(int count, int trials, double chance);

} // namespace kw::statistics
