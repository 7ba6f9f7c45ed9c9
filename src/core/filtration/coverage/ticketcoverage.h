#pragma once

#include "core/filtration/coverage/coveragetable.h"
#include "core/model/combination.h"
#include "core/model/pick.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace kw::filtration {

/// Measures what a set of tickets guarantees on a pool of p numbers (up to 60 of them, of 1..90), for a
/// game of k = 5, 6 or 7 main numbers (p at least k). Marking a ticket notes the s-subsets (s = 3..k) of the
/// pool's positions that it holds, only its numbers in the pool counting: the k-subsets in a bitmap over the
/// C(p,k) draws ranked by their combinatorial number, the smaller ones as one 64-bit word per
/// (s-1)-subset whose bit y stands for that subset with position y added on top. A draw shares s
/// numbers with some ticket exactly when one of its s-subsets is marked, so one walk over the draws
/// counts every row: where a part of a draw already decides every row, all the draws that begin with
/// it count at once, and the draws that differ only in their last position are counted together from
/// the words of the subsets of the other k - 1.
class TicketCoverage {
public:
    static constexpr int kMinPoolSize = 6;
    static constexpr int kMaxPoolSize = 60;

    /// The pool: ascending distinct numbers 1..largest (at most 90), k to 60 of them; k = 5, 6 or 7.
    /// Throws Failure.
    explicit TicketCoverage(const std::vector<int>& pool, int mainCount = 6, int largest = kMaxBallCount);

    int poolSize() const { return m_poolSize; }
    /// C(p,k), the draws inside the pool.
    std::uint64_t drawCount() const { return m_draws; }

    /// Marks a ticket: its numbers, of which those in the pool count.
    void mark(std::span<const std::uint8_t> ticket);
    void mark(const Combination& ticket) { mark(std::span<const std::uint8_t>(ticket)); }
    void mark(std::span<const Combination> tickets);

    /// Walks the draws; `walked` hears now and then how many of the C(p,k) are done.
    CoverageTable count(const std::function<void(std::uint64_t walked)>& walked = {}) const;

private:
    static constexpr int kSmallest = 3; ///< the smallest match counted
    static constexpr int kMostMain = 7; ///< the largest k

    /// One bit per marked subset, with a count of the bits set.
    struct Bits {
        std::vector<std::uint64_t> words;
        std::uint64_t size = 0; ///< the bits there can be
        std::uint64_t setCount = 0;

        void set(std::uint64_t word, int bit)
        {
            std::uint64_t& w = words[word];
            const std::uint64_t mask = std::uint64_t{1} << bit;
            setCount += (w & mask) == 0 ? 1 : 0;
            w |= mask;
        }
        bool full() const { return setCount == size; }
        bool empty() const { return setCount == 0; }
    };

    struct Walk;
    void walk(Walk& walk, int depth, int first) const;

    std::uint32_t binomial(int n, int j) const { return m_binomial[n][j]; }
    /// The s-subsets for s = 3..k - 1 as words of their (s-1)-subsets, and the draws (s = k) as a bitmap.
    Bits& bits(int size) { return m_bits[static_cast<std::size_t>(size - kSmallest)]; }
    const Bits& bits(int size) const { return m_bits[static_cast<std::size_t>(size - kSmallest)]; }

    int m_mainCount = 6; ///< k: the largest match and the numbers of a draw
    int m_poolSize = 0;
    std::uint64_t m_draws = 0;
    std::array<int, kMaxDrumBallCount + 1>
        m_position{}; ///< 0-based position of each number in the pool, -1 outside
    std::array<std::array<std::uint32_t, kMostMain + 1>, kMaxPoolSize + 1> m_binomial{};
    std::array<Bits, kMostMain - kSmallest + 1> m_bits;
};

} // namespace kw::filtration
