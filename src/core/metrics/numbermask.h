#pragma once

namespace kw::metrics {

/// Bit n set for each number n of a drum of up to 90 numbers: two words, where the masks of the
/// games of at most 60 numbers hold one (fastmetrics.h counts the bits of either).
__extension__ using NumberMask = unsigned __int128;

/// The mask of one number; 0 for a number outside 0..127.
constexpr NumberMask numberBit(int number)
{
    return number >= 0 && number < 128 ? NumberMask{1} << number : 0;
}

} // namespace kw::metrics
