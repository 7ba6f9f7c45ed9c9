#pragma once

#include "core/cpu/cpufeatures.h"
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
        // Pointers into the rows rather than operator[], whose index check the build keeps on.
        const std::uint64_t* x1 = m_holding[record[0]].data();
        const std::uint64_t* x2 = m_holding[record[1]].data();
        const std::uint64_t* x3 = m_holding[record[2]].data();
        const std::uint64_t* x4 = m_holding[record[3]].data();
        const std::uint64_t* x5 = m_holding[record[4]].data();
        const std::uint64_t* x6 = m_holding[record[5]].data();
        unsigned found = 0;
        for (int w = 0; w < m_words; ++w) {
            const auto word = static_cast<std::size_t>(w);
            std::uint64_t b0;
            std::uint64_t b1;
            std::uint64_t b2;
            countShared(x1[word], x2[word], x3[word], x4[word], x5[word], x6[word], b0, b1, b2);
            found |= (((b2 & b1) & m_window[0].data()[word]) != 0 ? 1U : 0U) |
                     (((b2 & (b1 | b0)) & m_window[1].data()[word]) != 0 ? 2U : 0U) |
                     ((b2 & m_window[2].data()[word]) != 0 ? 4U : 0U) |
                     (((b2 | (b1 & b0)) & m_window[3].data()[word]) != 0 ? 8U : 0U);
        }
        return found;
    }

#if KW_X86_VECTORS
    /// The same as matches(), with the words of draws in one 256-bit vector: a third of the operations
    /// of matches() for three words. Only for code built for AVX2 (see recordfilter.cpp).
    KW_AVX2_INLINE unsigned matchesAvx2(const Combination& record) const
    {
        // May alias the words of the arrays it is read from.
        using Words = std::uint64_t __attribute__((vector_size(32), may_alias));
        const auto* holding = reinterpret_cast<const Words*>(m_holding.data());
        const auto* window = reinterpret_cast<const Words*>(m_window.data());
        Words b0;
        Words b1;
        Words b2;
        countShared(holding[record[0]], holding[record[1]], holding[record[2]], holding[record[3]],
                    holding[record[4]], holding[record[5]], b0, b1, b2);
        const Words zero{};
        // Each threshold's bit in each word that has a match, then the words ORed together.
        const auto equal = (b2 & b1 & window[0]) != zero;
        const auto five = (b2 & (b1 | b0) & window[1]) != zero;
        const auto four = (b2 & window[2]) != zero;
        const auto three = ((b2 | (b1 & b0)) & window[3]) != zero;
        const auto bits = (equal & 1) | (five & 2) | (four & 4) | (three & 8);
        return static_cast<unsigned>(bits[0] | bits[1] | bits[2] | bits[3]);
    }
#endif

private:
    /// The words of kMaxDraws draws, and one of zeros that makes up a whole vector for matchesAvx2.
    static constexpr std::size_t kWordCount = 4;

    /// How many of the six numbers each draw holds, count = b0 + 2 b1 + 4 b2, bit by bit: two full
    /// adders of three, then the sum of their results. (By reference, so that vectors of any width
    /// pass the same way whatever the code is built for.)
    template <typename Word>
    static void countShared(const Word& x1, const Word& x2, const Word& x3, const Word& x4, const Word& x5,
                            const Word& x6, Word& b0, Word& b1, Word& b2)
    {
        const Word s1 = x1 ^ x2 ^ x3;
        const Word c1 = (x1 & x2) | (x3 & (x1 ^ x2));
        const Word s2 = x4 ^ x5 ^ x6;
        const Word c2 = (x4 & x5) | (x6 & (x4 ^ x5));
        const Word c3 = s1 & s2;
        b0 = s1 ^ s2;
        b1 = c1 ^ c2 ^ c3;
        b2 = (c1 & c2) | (c3 & (c1 ^ c2));
    }

    int m_words = 0;
    /// By number, by word of 64 draws.
    alignas(32) std::array<std::array<std::uint64_t, kWordCount>, 256> m_holding{};
    /// By threshold, by word of 64 draws: the draws within the threshold's window.
    alignas(32) std::array<std::array<std::uint64_t, kWordCount>, 4> m_window{};
};

} // namespace kw::filtration
