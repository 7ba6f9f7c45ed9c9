#pragma once

#include <array>
#include <cstdint>

namespace kw {

/// Six main numbers in ascending order, each 1..60: a drawn set or a candidate ticket.
using Combination = std::array<std::uint8_t, 6>;

/// The largest ball count a pick-six game may have.
inline constexpr int kMaxBallCount = 60;

} // namespace kw
