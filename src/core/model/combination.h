#pragma once

#include <array>
#include <cstdint>

namespace kw {

/// Six main numbers in ascending order, each 1..60: a drawn set or a candidate ticket.
using Combination = std::array<std::uint8_t, 6>;

/// The largest ball count whose six-number combinations the filter engine, the wheels and the tickets
/// handle: their number masks hold 64 bits. A game's shape may go up to kMaxDrumBallCount (pick.h).
inline constexpr int kMaxBallCount = 60;

} // namespace kw
