#pragma once

#include "core/filtration/selection/clockseededengine.h"

#include <vector>

namespace kw::filtration {

/// "Make": count distinct numbers of 1..ballCount drawn uniformly, returned ascending.
/// A game with fewer numbers than asked gets all of its numbers.
std::vector<int> randomPool(int ballCount, int count, RandomEngine& engine);

} // namespace kw::filtration
