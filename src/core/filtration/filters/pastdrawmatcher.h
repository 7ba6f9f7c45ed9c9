#pragma once

#include "core/model/combination.h"

#include <array>
#include <cstdint>
#include <span>

namespace kw::filtration {

/// Finds, for one combination at a time, whether some of the newest draws share 3, 4, 5 or all 6
/// numbers with it, each threshold within a window of its own.
///
/// The draws are held bit-sliced: for every number n a word per 64 draws with bit j set when draw j
/// holds n. Adding the six words of a combination's numbers with a few full adders gives, for 64
/// draws at once, how many numbers each draw shares with it, so every threshold and window comes out
/// of the same handful of operations. The cost depends only on how many 64-draw words the largest
/// window spans (at most three for 180 draws), not on the windows themselves.
class PastDrawMatcher {
public:
    static constexpr int kMaxDraws = 192;

    /// The draws newest first (only the first kMaxDraws are looked at) and the window of each
    /// threshold, indexed by 6 - shared numbers ([0]: equal, [1]: at least 5, [2]: 4, [3]: 3); a
    /// window of 0 switches the threshold off.
    PastDrawMatcher(std::span<const Combination> newestFirst, const std::array<int, 4>& windows);

    /// Bit i set when a draw within window i shares at least (6 - i) numbers with the record
    /// (for i = 0: equals it).
    unsigned matches(const Combination& record) const
    {
        unsigned found = 0;
        for (int w = 0; w < m_words; ++w) {
            const auto& holding = m_holding[static_cast<std::size_t>(w)];
            const std::uint64_t x1 = holding[record[0]];
            const std::uint64_t x2 = holding[record[1]];
            const std::uint64_t x3 = holding[record[2]];
            const std::uint64_t x4 = holding[record[3]];
            const std::uint64_t x5 = holding[record[4]];
            const std::uint64_t x6 = holding[record[5]];
            // Two full adders of three, then the sum of their results: count = b0 + 2 b1 + 4 b2.
            const std::uint64_t s1 = x1 ^ x2 ^ x3;
            const std::uint64_t c1 = (x1 & x2) | (x3 & (x1 ^ x2));
            const std::uint64_t s2 = x4 ^ x5 ^ x6;
            const std::uint64_t c2 = (x4 & x5) | (x6 & (x4 ^ x5));
            const std::uint64_t b0 = s1 ^ s2;
            const std::uint64_t c3 = s1 & s2;
            const std::uint64_t b1 = c1 ^ c2 ^ c3;
            const std::uint64_t b2 = (c1 & c2) | (c3 & (c1 ^ c2));
            const auto& window = m_window[static_cast<std::size_t>(w)];
            found |= (((b2 & b1) & window[0]) != 0 ? 1U : 0U) |
                     (((b2 & (b1 | b0)) & window[1]) != 0 ? 2U : 0U) | ((b2 & window[2]) != 0 ? 4U : 0U) |
                     (((b2 | (b1 & b0)) & window[3]) != 0 ? 8U : 0U);
        }
        return found;
    }

private:
    int m_words = 0;
    std::array<std::array<std::uint64_t, 256>, kMaxDraws / 64> m_holding{};
    std::array<std::array<std::uint64_t, 4>, kMaxDraws / 64> m_window{};
};

} // namespace kw::filtration
