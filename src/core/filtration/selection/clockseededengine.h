#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace kw::filtration {

/// The uniform generator every random choice of Filtration uses, seeded anew from the clock at each use.
using RandomEngine = std::mt19937_64;

inline RandomEngine clockSeededEngine()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    return RandomEngine(seed);
}

} // namespace kw::filtration
