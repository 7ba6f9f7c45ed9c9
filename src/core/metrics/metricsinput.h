#pragma once

#include "core/model/pick.h"

#include <span>

namespace kw::metrics {

/// Throws a Failure unless the metrics and the count tables describe k numbers of 1..N: k must be 5, 6
/// or 7 and N within minBallCount(k)..90 ("ball count 91 is out of range 6..90").
void requireDescribable(Pick pick);

/// Throws a Failure unless the numbers are a set of a game of 1..N, for a ball count that passed
/// requireDescribable: each must lie in 1..N and each must be greater than the one before.
void requireSetOfGame(std::span<const int> numbers, int ballCount);

} // namespace kw::metrics
