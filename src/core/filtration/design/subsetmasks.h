#pragma once

#include "core/metrics/fastmetrics.h"

#include <array>
#include <bit>
#include <cstdint>

namespace kw::filtration {

/// Subsets of the positions 0..63 of a pool list as bit masks (bit p for the pool's number at
/// position p): their colexicographic ranks, which number the s-subsets of 0..n-1 from 0 to
/// C(n,s) - 1 in ascending order of the masks, and the enumeration of choices among a mask's bits.
namespace subsetmasks {

inline constexpr int kMaxPositions = 64;
/// Ranks are taken of subsets of up to this many positions.
inline constexpr int kMaxSubsetSize = 7;

/// C(n, j) for n up to 64 and j up to 7; every one fits in 32 bits.
inline constexpr auto kBinomial = [] {
    std::array<std::array<std::uint32_t, kMaxSubsetSize + 1>, kMaxPositions + 1> table{};
    for (int n = 0; n <= kMaxPositions; ++n) {
        table[n][0] = 1;
        for (int j = 1; j <= kMaxSubsetSize && j <= n; ++j) {
            table[n][j] = table[n - 1][j - 1] + (j <= n - 1 ? table[n - 1][j] : 0);
        }
    }
    return table;
}();

constexpr std::uint32_t binomial(int n, int j)
{
    return kBinomial[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)];
}

/// The set bits of a mask, inline also where the processor has no population count instruction.
using metrics::fast::bitCount;

/// True when at most `misses` set bits of a are missing from b: for two six-position subsets, that
/// they share at least 6 - misses positions. Cheaper than counting bits for few misses.
constexpr bool missesAtMost(std::uint64_t a, std::uint64_t b, int misses)
{
    std::uint64_t apart = a & ~b;
    for (int i = 0; i < misses && apart != 0; ++i) {
        apart &= apart - 1;
    }
    return apart == 0;
}

/// The colexicographic rank of a subset of at most kMaxSubsetSize positions among the subsets of
/// its size.
inline std::uint32_t rank(std::uint64_t bits)
{
    std::uint32_t r = 0;
    for (int i = 1; bits != 0; ++i, bits &= bits - 1) {
        r += binomial(std::countr_zero(bits), i);
    }
    return r;
}

/// The next larger mask with as many bits (Gosper's rule): the next subset in colexicographic order.
inline std::uint64_t next(std::uint64_t bits)
{
    const std::uint64_t lowest = bits & (~bits + 1);
    const std::uint64_t ripple = bits + lowest;
    return ripple | (((bits ^ ripple) >> 2) / lowest);
}

/// The lowest `size` positions.
constexpr std::uint64_t lowest(int size)
{
    return size >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << size) - 1;
}

namespace detail {

template <class Visit>
void forEachChoiceOf(std::uint64_t from, int available, int size, std::uint64_t base, Visit& visit)
{
    if (size == 0) {
        visit(base);
        return;
    }
    // Each choice takes its lowest position first, so every set of `size` positions comes once.
    for (std::uint64_t rest = from; available >= size; --available) {
        const std::uint64_t lowestBit = rest & (~rest + 1);
        rest &= rest - 1;
        forEachChoiceOf(rest, available - 1, size - 1, base | lowestBit, visit);
    }
}

} // namespace detail

/// Calls visit(base | chosen) for every choice of `size` positions among the set bits of `from`.
template <class Visit> void forEachChoice(std::uint64_t from, int size, std::uint64_t base, Visit&& visit)
{
    if (size < 0) {
        return;
    }
    detail::forEachChoiceOf(from, bitCount(from), size, base, visit);
}

} // namespace subsetmasks

} // namespace kw::filtration
