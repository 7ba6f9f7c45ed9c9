#pragma once

#include "core/filtration/coverage/coveragetable.h"
#include "core/model/combination.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace kw::filtration {

/// Measures what a set of tickets guarantees on a pool of 6..60 numbers. Marking a ticket notes the
/// s-subsets (s = 3..6) of the pool's positions that it holds, only its numbers in the pool counting:
/// the 6-subsets in a bitmap over the C(k,6) draws ranked by their combinatorial number, the smaller
/// ones as one 64-bit word per (s-1)-subset whose bit y stands for that subset with position y added
/// on top. A draw shares s numbers with some ticket exactly when one of its s-subsets is marked, so one
/// walk over the draws counts every row: where a part of a draw already decides every row, all the
/// draws that begin with it count at once, and the draws that differ only in their last position are
/// counted together from the words of the subsets of the other five.
class TicketCoverage {
public:
    static constexpr int kMinPoolSize = 6;
    static constexpr int kMaxPoolSize = 60;

    /// The pool: ascending distinct numbers 1..60, 6 to 60 of them. Throws Failure.
    explicit TicketCoverage(const std::vector<int>& pool);

    int poolSize() const { return m_poolSize; }
    /// C(k,6), the draws inside the pool.
    std::uint64_t drawCount() const { return m_draws; }

    void mark(const Combination& ticket);
    void mark(std::span<const Combination> tickets);

    /// Walks the draws; `walked` hears now and then how many of the C(k,6) are done.
    CoverageTable count(const std::function<void(std::uint64_t walked)>& walked = {}) const;

private:
    static constexpr int kSmallest = 3; ///< the smallest match counted
    static constexpr int kLargest = 6;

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

    void markOne(const Combination& ticket);
    std::uint32_t binomial(int n, int j) const { return m_binomial[n][j]; }
    /// The s-subsets for s = 3..5 as words of their (s-1)-subsets, and the draws (s = 6) as a bitmap.
    Bits& bits(int size) { return m_bits[static_cast<std::size_t>(size - kSmallest)]; }
    const Bits& bits(int size) const { return m_bits[static_cast<std::size_t>(size - kSmallest)]; }

    int m_poolSize = 0;
    std::uint64_t m_draws = 0;
    std::array<int, kMaxBallCount + 1>
        m_position{}; ///< 0-based position of each number in the pool, -1 outside
    std::array<std::array<std::uint32_t, 7>, kMaxPoolSize + 1> m_binomial{};
    std::array<Bits, kLargest - kSmallest + 1> m_bits;
};

} // namespace kw::filtration
