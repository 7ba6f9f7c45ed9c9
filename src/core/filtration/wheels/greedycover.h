#pragma once

#include "core/filtration/wheels/subsetindex.h"

#include <cstdint>
#include <random>
#include <vector>

namespace kw::filtration {

/// A covering of every k-subset of the pool by ticket balls, taking each time the ticket that
/// covers the most still uncovered subsets. Gains are kept up to date as subsets get covered, and
/// ties go by an order shuffled from `random`. Returns the tickets' ranks in the order taken.
std::vector<std::uint32_t> greedyCover(const SubsetIndex& index, std::mt19937_64& random);

/// A covering like greedyCover's for pools whose balls are too large to keep every gain up to date:
/// each time, of `samples` random still uncovered subsets (each a ticket that covers at least
/// itself), the one that covers the most still uncovered subsets is taken.
std::vector<std::uint32_t> sampledGreedyCover(const SubsetIndex& index, std::mt19937_64& random, int samples);

} // namespace kw::filtration
