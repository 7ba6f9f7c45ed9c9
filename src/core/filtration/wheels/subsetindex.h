#pragma once

#include "core/filtration/wheels/wheelcover.h"

#include <array>
#include <bit>
#include <cstdint>

namespace kw::filtration {

/// Numbers the k-element subsets of the positions 1..n from 0 to C(n,k) - 1 (colexicographic order),
/// for k = 5, 6 or 7 numbers on a ticket and a draw, so that wheel checks and wheel searches can keep
/// one counter per subset in a flat array. A subset's ball, for a guarantee t, holds the subsets
/// sharing at least t positions with it: the draws a ticket wins t or more numbers of. For t = k - 1
/// that is the subset itself and the k(n-k) subsets one swap away.
class SubsetIndex {
public:
    /// Ascending positions 1..n.
    using Subset = WheelTicket;

    static constexpr int kMinSubsetSize = kMinMainCount;
    static constexpr int kMaxSubsetSize = kMaxMainCount;
    /// Subsets are also handled as bit masks of 64 bits.
    static constexpr int kMaxPoolSize = 64;
    static constexpr int kMinGuarantee = 2;

    /// Throws Failure for a subset size outside 5..7, a pool of fewer than k or more than 64
    /// positions, or a guarantee outside 2..k-1.
    SubsetIndex(int subsetSize, int poolSize, int guarantee);

    int subsetSize() const { return m_subsetSize; }
    int poolSize() const { return m_poolSize; }
    int guarantee() const { return m_guarantee; }
    std::uint32_t count() const { return m_count; }
    int ballSize() const { return m_ballSize; }
    /// True when a ball is its centre and the subsets one swap away (t = k - 1).
    bool oneSwapBalls() const { return m_guarantee == m_subsetSize - 1; }
    /// The fewest tickets a wheel of the pool can have for the guarantee: each ticket covers one ball.
    std::uint64_t fewestTickets() const { return (m_count + m_ballSize - 1) / m_ballSize; }

    /// The subset must hold k ascending positions within 1..n.
    std::uint32_t rank(const Subset& subset) const;
    Subset unrank(std::uint32_t rank) const;
    /// The rank of the subset whose positions p are the bits p-1 of `bits` (k of them).
    std::uint32_t rankOfMask(std::uint64_t bits) const
    {
        std::uint32_t r = 0;
        for (int i = 1; bits != 0; ++i, bits &= bits - 1) {
            r += binomial(std::countr_zero(bits), i);
        }
        return r;
    }
    /// Bit p-1 set for every position p.
    static std::uint64_t mask(const Subset& subset);
    /// The 0-based position of the n-th set bit of `bits`, counting from 0.
    static int nthPosition(std::uint64_t bits, int n)
    {
        for (; n > 0; --n) {
            bits &= bits - 1;
        }
        return std::countr_zero(bits);
    }

    /// For two subsets as masks: at most `misses` positions of a are missing from b (one for a in the
    /// ball of b when the balls are one swap wide). Cheaper than counting bits on machines built
    /// without a population count instruction.
    template <int misses> static bool missesAtMost(std::uint64_t a, std::uint64_t b)
    {
        std::uint64_t apart = a & ~b;
        for (int i = 0; i < misses; ++i) {
            apart &= apart - 1;
        }
        return apart == 0;
    }
    /// True when the subsets share at least the guarantee's positions: each lies in the other's ball.
    bool inBall(std::uint64_t a, std::uint64_t b) const { return std::popcount(a & b) >= m_guarantee; }

    /// Calls visit(rank, mask) for every subset of the ball of `subset`, the subset itself first, then
    /// the subsets one swap away, then two swaps away and so on.
    template <class Visit> void forEachInBall(const Subset& subset, Visit&& visit) const;

    /// For a ticket that gives up position `leaving` for `joining` and keeps the k - 1 positions of
    /// `kept`: calls visit(rank, mask) for every subset that is in the ball of the ticket before the
    /// move and not after it. Swapping `leaving` and `joining` gives the subsets the move gains; the
    /// subsets of both balls are untouched by the move.
    template <class Visit>
    void forEachLeavingBall(std::uint64_t kept, int leaving, int joining, Visit&& visit) const;

private:
    std::uint32_t binomial(int n, int j) const { return m_binomial[n][j]; }
    /// The one-swap ball for subsets of K positions: the hottest loop of the searches, unrolled for
    /// each size. Each walk is a function of its own with its visit inlined into it, so that a
    /// search that walks several balls a step stays small enough for the compiler to inline the
    /// rest of its step.
    template <int K, class Visit>
    [[gnu::noinline, gnu::flatten]] void forEachOneSwapAway(const Subset& subset, Visit&& visit) const;
    /// Calls visit(base | bits) for every choice of `size` positions among the set bits of `from`.
    template <class Visit>
    static void forEachChoice(std::uint64_t from, int size, std::uint64_t base, Visit&& visit);

    int m_subsetSize = 6;
    int m_poolSize = 0;
    int m_guarantee = 5;
    int m_ballSize = 0;
    std::uint64_t m_poolBits = 0; ///< every position of the pool
    std::uint32_t m_count = 0;
    /// C(n, j), a plain array: the lookups of the ball walks are the searches' inner loop, and a
    /// checked std::array there keeps the compiler from inlining them.
    std::uint32_t m_binomial[kMaxPoolSize + 1][kMaxSubsetSize + 1]{};
};

template <class Visit> void SubsetIndex::forEachInBall(const Subset& subset, Visit&& visit) const
{
    if (oneSwapBalls()) {
        switch (m_subsetSize) {
        case 5:
            forEachOneSwapAway<5>(subset, visit);
            return;
        case 6:
            forEachOneSwapAway<6>(subset, visit);
            return;
        default:
            forEachOneSwapAway<7>(subset, visit);
            return;
        }
    }
    const std::uint64_t bits = mask(subset);
    const std::uint64_t outside = m_poolBits & ~bits;
    visit(rankOfMask(bits), bits);
    for (int swaps = 1; swaps <= m_subsetSize - m_guarantee; ++swaps) {
        forEachChoice(bits, m_subsetSize - swaps, 0, [&](std::uint64_t kept) {
            forEachChoice(outside, swaps, kept, [&](std::uint64_t draw) { visit(rankOfMask(draw), draw); });
        });
    }
}

template <class Visit>
void SubsetIndex::forEachLeavingBall(std::uint64_t kept, int leaving, int joining, Visit&& visit) const
{
    // Such a subset holds `leaving`, not `joining`, exactly t-1 kept positions and k-t others.
    const std::uint64_t leavingBit = std::uint64_t{1} << leaving;
    const std::uint64_t others = m_poolBits & ~kept & ~leavingBit & ~(std::uint64_t{1} << joining);
    forEachChoice(kept, m_guarantee - 1, leavingBit, [&](std::uint64_t part) {
        forEachChoice(others, m_subsetSize - m_guarantee, part,
                      [&](std::uint64_t draw) { visit(rankOfMask(draw), draw); });
    });
}

template <class Visit>
void SubsetIndex::forEachChoice(std::uint64_t from, int size, std::uint64_t base, Visit&& visit)
{
    if (size == 0) {
        visit(base);
        return;
    }
    // Each choice takes its lowest position first, so every set of `size` positions comes once.
    for (std::uint64_t rest = from; std::popcount(rest) >= size; rest &= rest - 1) {
        const std::uint64_t lowest = rest & (~rest + 1);
        forEachChoice(rest & ~lowest, size - 1, base | lowest, visit);
    }
}

template <int K, class Visit> void SubsetIndex::forEachOneSwapAway(const Subset& subset, Visit&& visit) const
{
    constexpr int k = K;
    std::array<int, k> at{};
    std::uint64_t bits = 0;
    std::uint32_t self = 0;
    for (int i = 0; i < k; ++i) {
        at[i] = subset[i] - 1;
        bits |= std::uint64_t{1} << at[i];
        self += binomial(at[i], i + 1);
    }
    visit(self, bits);

    for (int out = 0; out < k; ++out) {
        // The neighbour keeps k - 1 positions and takes one new position y; its rank splits into the
        // kept positions below y, y itself and the kept positions above y (shifted up by one place).
        std::array<int, k - 1> kept{};
        for (int i = 0, j = 0; i < k; ++i) {
            if (i != out) {
                kept[j++] = at[i];
            }
        }
        std::array<std::uint32_t, k> below{};
        std::array<std::uint32_t, k> above{};
        for (int q = 0; q < k - 1; ++q) {
            below[q + 1] = below[q] + binomial(kept[q], q + 1);
        }
        for (int q = k - 2; q >= 0; --q) {
            above[q] = above[q + 1] + binomial(kept[q], q + 2);
        }
        const std::uint64_t keptBits = bits & ~(std::uint64_t{1} << at[out]);
        int q = 0;
        for (int y = 0; y < m_poolSize; ++y) {
            if (q < k - 1 && kept[q] == y) {
                ++q;
                continue;
            }
            if (y == at[out]) {
                continue;
            }
            visit(below[q] + binomial(y, q + 1) + above[q], keptBits | (std::uint64_t{1} << y));
        }
    }
}

} // namespace kw::filtration
