#pragma once

#include "core/metrics/fastmetrics.h"

#include <cstdint>

namespace kw::tickets {

/// Bit n set for each number n of a drum of up to 127 numbers (the core's 64-bit masks hold 63): the
/// numbers of a ticket or a draw of any shape, matched with one AND and a count of bits.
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

/// The mask of the numbers.
template <typename Numbers> WideMask maskOf(const Numbers& numbers)
{
    WideMask mask = 0;
    for (const auto number : numbers) {
        mask |= bitOf(number);
    }
    return mask;
}

} // namespace kw::tickets
