#pragma once

#include "core/metrics/binomial.h"
#include "core/tickets/widemask.h"

#include <cstdint>
#include <string>

namespace kw::odds {

/// The most main numbers a draw of a countable shape takes.
inline constexpr int kMostMainNumbers = 7;
/// The largest number a drum of a countable shape holds: its bit is the top bit of a WideMask.
inline constexpr int kLargestNumber = 127;

using tickets::bitCount;
using tickets::bitOf;
using tickets::maskOf;
using tickets::WideMask;

/// A number of draws, or a sum of them over many tickets: the draws of the largest shapes (7 of 90,
/// 3 bonus numbers, 2 of 90) are more than 64 bits count.
__extension__ using DrawCount = unsigned __int128;

/// C(n, k) as a count; 0 when k < 0, n < 0 or k > n. Exact for every n up to 127 with k at most 7,
/// all that the counts of draws ask for.
inline DrawCount choose(int n, int k)
{
    return static_cast<DrawCount>(metrics::binomial(n, k));
}

/// The count in decimal digits.
std::string countText(DrawCount count);

} // namespace kw::odds
