#pragma once

#include "core/cpu/cpufeatures.h"
#include "core/model/combination.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#if KW_X86_VECTORS
#include <immintrin.h>
#endif

namespace kw::filtration {

/// Finds, for one combination of k numbers at a time, whether some of the newest draws share k - 3,
/// k - 2, k - 1 or all k numbers with it, each threshold within a window of its own.
///
/// The draws are held bit-sliced: for every number n a word per 64 draws with bit j set when draw j
/// holds n. Adding the k words of a combination's numbers with a few full adders gives, for 64
/// draws at once, how many numbers each draw shares with it, so every threshold and window comes out
/// of the same handful of operations. The cost depends only on how many 64-draw words the largest
/// window spans (at most three for 180 draws), not on the windows themselves.
template <int Count> class PastDrawMatcherOf {
    static_assert(Count >= 5 && Count <= 7);

public:
    static constexpr int kMaxDraws = 192;
    using Numbers = std::array<std::uint8_t, static_cast<std::size_t>(Count)>;

    /// The draws newest first (only the first kMaxDraws are looked at) and the window of each
    /// threshold, indexed by k - shared numbers ([0]: equal, [1]: at least k - 1, [2]: k - 2, [3]:
    /// k - 3); a window of 0 switches the threshold off.
    PastDrawMatcherOf(std::span<const Numbers> newestFirst, const std::array<int, 4>& windows);

    /// Bit i set when a draw within window i shares at least (k - i) numbers with the record, whose
    /// first k bytes are its numbers (for i = 0: equals it).
    unsigned matches(const std::uint8_t* record) const
    {
        // Pointers into the rows rather than operator[], whose index check the build keeps on.
        std::array<const std::uint64_t*, Count> x;
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = m_holding[record[i]].data();
        }
        unsigned found = 0;
        for (int w = 0; w < m_words; ++w) {
            const auto word = static_cast<std::size_t>(w);
            std::uint64_t words[Count];
            for (std::size_t i = 0; i < x.size(); ++i) {
                words[i] = x[i][word];
            }
            found |= thresholds(words, m_window[0].data()[word], m_window[1].data()[word],
                                m_window[2].data()[word], m_window[3].data()[word]);
        }
        return found;
    }
    template <std::size_t Size> unsigned matches(const std::array<std::uint8_t, Size>& record) const
    {
        return matches(record.data());
    }

#if KW_X86_VECTORS
    /// The same as matches(), with the words of draws in one 256-bit vector: a third of the operations
    /// of matches() for three words. Only for code built for AVX2 (see recordfilter.cpp).
    KW_AVX2_INLINE unsigned matchesAvx2(const std::uint8_t* record) const
    {
        // May alias the words of the arrays it is read from.
        using Words = std::uint64_t __attribute__((vector_size(32), may_alias));
        const auto* holding = reinterpret_cast<const Words*>(m_holding.data());
        const auto* window = reinterpret_cast<const Words*>(m_window.data());
        Words words[Count];
        for (int i = 0; i < Count; ++i) {
            words[i] = holding[record[i]];
        }
        Words b0;
        Words b1;
        Words b2;
        countShared(words, b0, b1, b2);
        Words shared[4];
        atLeast<Count>(b0, b1, b2, shared[0]);
        atLeast<Count - 1>(b0, b1, b2, shared[1]);
        atLeast<Count - 2>(b0, b1, b2, shared[2]);
        atLeast<Count - 3>(b0, b1, b2, shared[3]);
        // Each threshold's bit when a draw of its window has the match: one test of the whole vector.
        return anyInWindow(shared[0], window[0]) | anyInWindow(shared[1], window[1]) << 1 |
               anyInWindow(shared[2], window[2]) << 2 | anyInWindow(shared[3], window[3]) << 3;
    }
    template <std::size_t Size>
    KW_AVX2_INLINE unsigned matchesAvx2(const std::array<std::uint8_t, Size>& record) const
    {
        return matchesAvx2(record.data());
    }
#endif

private:
#if KW_X86_VECTORS
    /// 1 when some bit is set in both vectors of words.
    template <typename Words>
    KW_AVX2_INLINE static unsigned anyInWindow(const Words& draws, const Words& inWindow)
    {
        return _mm256_testz_si256(reinterpret_cast<__m256i>(draws), reinterpret_cast<__m256i>(inWindow)) == 0
                   ? 1U
                   : 0U;
    }
#endif

    /// The words of kMaxDraws draws, and one of zeros that makes up a whole vector for matchesAvx2.
    static constexpr std::size_t kWordCount = 4;

    // The helpers below take and give vectors by reference, so that vectors of any width pass the same
    // way whatever the code is built for.

    template <typename Word>
    __attribute__((always_inline)) static void fullAdd(const Word& a, const Word& b, const Word& c, Word& sum,
                                                       Word& carry)
    {
        sum = a ^ b ^ c;
        carry = (a & b) | (c & (a ^ b));
    }

    /// How many of the k numbers each draw holds, count = b0 + 2 b1 + 4 b2, bit by bit: full adders of
    /// three, then the sum of their results.
    template <typename Word>
    __attribute__((always_inline)) static void countShared(const Word (&x)[Count], Word& b0, Word& b1,
                                                           Word& b2)
    {
        Word s1;
        Word c1;
        fullAdd(x[0], x[1], x[2], s1, c1);
        Word s2;
        Word c2;
        if constexpr (Count == 5) {
            s2 = x[3] ^ x[4];
            c2 = x[3] & x[4];
        } else {
            fullAdd(x[3], x[4], x[5], s2, c2);
        }
        Word c3;
        if constexpr (Count == 7) {
            fullAdd(s1, s2, x[6], b0, c3);
        } else {
            c3 = s1 & s2;
            b0 = s1 ^ s2;
        }
        fullAdd(c1, c2, c3, b1, b2);
    }

    /// The draws that share at least `Shared` numbers (1..7) out of count = b0 + 2 b1 + 4 b2.
    template <int Shared, typename Word>
    __attribute__((always_inline)) static void atLeast(const Word& b0, const Word& b1, const Word& b2,
                                                       Word& out)
    {
        static_assert(Shared >= 1 && Shared <= 7);
        if constexpr (Shared == 1) {
            out = b0 | b1 | b2;
        } else if constexpr (Shared == 2) {
            out = b1 | b2;
        } else if constexpr (Shared == 3) {
            out = b2 | (b1 & b0);
        } else if constexpr (Shared == 4) {
            out = b2;
        } else if constexpr (Shared == 5) {
            out = b2 & (b1 | b0);
        } else if constexpr (Shared == 6) {
            out = b2 & b1;
        } else {
            out = b2 & b1 & b0;
        }
    }

    __attribute__((always_inline)) static unsigned thresholds(const std::uint64_t (&words)[Count],
                                                              std::uint64_t window0, std::uint64_t window1,
                                                              std::uint64_t window2, std::uint64_t window3)
    {
        std::uint64_t b0;
        std::uint64_t b1;
        std::uint64_t b2;
        countShared(words, b0, b1, b2);
        std::uint64_t shared[4];
        atLeast<Count>(b0, b1, b2, shared[0]);
        atLeast<Count - 1>(b0, b1, b2, shared[1]);
        atLeast<Count - 2>(b0, b1, b2, shared[2]);
        atLeast<Count - 3>(b0, b1, b2, shared[3]);
        return ((shared[0] & window0) != 0 ? 1U : 0U) | ((shared[1] & window1) != 0 ? 2U : 0U) |
               ((shared[2] & window2) != 0 ? 4U : 0U) | ((shared[3] & window3) != 0 ? 8U : 0U);
    }

    int m_words = 0;
    /// By number, by word of 64 draws.
    alignas(32) std::array<std::array<std::uint64_t, kWordCount>, 256> m_holding{};
    /// By threshold, by word of 64 draws: the draws within the threshold's window.
    alignas(32) std::array<std::array<std::uint64_t, kWordCount>, 4> m_window{};
};

/// The matcher of six-number draws, those of every game of at most 60 numbers.
using PastDrawMatcher = PastDrawMatcherOf<6>;

} // namespace kw::filtration
