#pragma once

#include "core/metrics/binomial.h"
#include "core/metrics/fastmetrics.h"

#include <cstdint>
#include <string>

namespace kw::odds {

/// The most main numbers a draw of a countable shape takes.
inline constexpr int kMostMainNumbers = 7;
/// The largest number a drum of a countable shape holds: its bit is the top bit of a WideMask.
inline constexpr int kLargestNumber = 127;

/// Bit n set for each number n of a drum of up to 127 numbers (the core's 64-bit masks hold 63).
__extension__ using WideMask = unsigned __int128;

inline WideMask bitOf(int number)
{
    return WideMask{1} << number;
}

inline int bitCount(WideMask mask)
{
    return metrics::fast::bitCount(static_cast<std::uint64_t>(mask)) +
           metrics::fast::bitCount(static_cast<std::uint64_t>(mask >> 64));
}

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
