#pragma once

#include "core/metrics/binomial.h"
#include "core/model/failure.h"
#include "core/model/pick.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace kw::filtration {

/// The K-element subsets of a pool of numbers, in lexicographic order of their positions in the pool
/// (for an ascending pool, the order of the numbers): {p1 < ... < pK}, p1 varying slowest. A subset is
/// written as the pool's numbers at its positions. Subsets are numbered 0..count() - 1 in that order,
/// and any run of consecutive numbers can be enumerated on its own, so that a pass can be split into
/// blocks, on several threads or a piece at a time.
///
/// The callback is a template parameter, called straight from the innermost loop, which runs over the
/// last number alone: an enumeration costs about what K hand-written nested loops cost.
template <std::size_t K> class SubsetEnumerator {
    static_assert(K >= 1);

public:
    using Subset = std::array<std::uint8_t, K>;
    static constexpr std::size_t kMaxPool = kMaxDrumBallCount;

    /// The numbers to choose from, each 0..255; at most kMaxPool of them (else Failure).
    explicit SubsetEnumerator(std::span<const int> pool) : m_size(pool.size())
    {
        if (pool.size() > kMaxPool) {
            throw Failure("a pool of more than 90 numbers");
        }
        for (std::size_t i = 0; i < pool.size(); ++i) {
            m_numbers[i] = static_cast<std::uint8_t>(pool[i]);
        }
    }

    /// The subsets of 1..n (n at most kMaxPool).
    static SubsetEnumerator upTo(int n)
    {
        std::array<int, kMaxPool> numbers{};
        const auto size = static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(kMaxPool)));
        for (std::size_t i = 0; i < size; ++i) {
            numbers[i] = static_cast<int>(i) + 1;
        }
        return SubsetEnumerator(std::span<const int>(numbers.data(), size));
    }

    std::size_t poolSize() const { return m_size; }
    /// The pool's number at a position.
    std::uint8_t number(std::size_t position) const { return m_numbers[position]; }

    /// C(pool size, K).
    std::uint64_t count() const
    {
        return static_cast<std::uint64_t>(metrics::binomial(static_cast<int>(m_size), static_cast<int>(K)));
    }

    /// Calls visit(subset) for the subsets numbered first..first + length - 1 (those that exist), in
    /// order.
    template <typename Visit> void forEach(std::uint64_t first, std::uint64_t length, Visit&& visit) const
    {
        enumerate<true>(first, length, visit, kNothingAfterRun);
    }

    template <typename Visit> void forEach(Visit&& visit) const
    {
        enumerate<true>(0, count(), visit, kNothingAfterRun);
    }

    /// Every subset, and after each run of them (see forEachRun) afterRun(visited), with the count of
    /// subsets visited so far: where a long enumeration reports its progress.
    template <typename Visit, typename AfterRun> void forEach(Visit&& visit, AfterRun&& afterRun) const
    {
        enumerate<true>(0, count(), visit, afterRun);
    }

    /// The same subsets a run at a time, for a caller that handles the last number itself: calls
    /// run(subset, begin, end) for each run of subsets that share their first K - 1 numbers, in order.
    /// Those numbers are subset[0..K-2]; the last one takes the pool's numbers at the positions
    /// begin..end - 1 in turn (subset[K - 1] is not set). The first and last run may be cut short.
    template <typename Run> void forEachRun(std::uint64_t first, std::uint64_t length, Run&& run) const
    {
        enumerate<false>(first, length, run, kNothingAfterRun);
    }

    template <typename Run> void forEachRun(Run&& run) const
    {
        enumerate<false>(0, count(), run, kNothingAfterRun);
    }

private:
    static constexpr auto kNothingAfterRun = [](std::uint64_t) {};

    /// The subsets first..first + length - 1 one by one (EachSubset) or a run at a time. The first K - 1
    /// positions move on like an odometer once per run.

    template <bool EachSubset, typename Callback, typename AfterRun>
    void enumerate(std::uint64_t first, std::uint64_t length, Callback& callback,
                   const AfterRun& afterRun) const
    {
        const std::uint64_t total = count();
        if (first >= total || length == 0) {
            return;
        }
        const std::uint64_t wanted = std::min(length, total - first);
        std::uint64_t left = wanted;
        std::array<std::size_t, K> positions = positionsOf(first);
        Subset subset{};
        // Raw pointers where the index varies: with _GLIBCXX_ASSERTIONS, std::array's operator[] tests it.
        std::size_t* const at = positions.data();
        std::uint8_t* const head = subset.data();
        const std::uint8_t* const numbers = m_numbers.data();
        for (std::size_t d = 0; d + 1 < K; ++d) {
            head[d] = numbers[at[d]];
        }
        std::size_t begin = at[K - 1];
        while (true) {
            const auto end = static_cast<std::size_t>(begin + std::min<std::uint64_t>(m_size - begin, left));
            if constexpr (EachSubset) {
                for (std::size_t p = begin; p != end; ++p) {
                    subset[K - 1] = numbers[p];
                    callback(static_cast<const Subset&>(subset));
                }
            } else {
                callback(static_cast<const Subset&>(subset), begin, end);
            }
            left -= end - begin;
            afterRun(wanted - left);
            if constexpr (K > 1) {
                if (left == 0) {
                    return;
                }
                // The next run: the last of the first K - 1 positions that can still move on does, and
                // those after it follow it closely. Position d goes up to size - K + d.
                std::size_t d = K - 2;
                while (d > 0 && at[d] == m_size - K + d) {
                    --d;
                }
                head[d] = numbers[++at[d]];
                for (++d; d + 1 < K; ++d) {
                    at[d] = at[d - 1] + 1;
                    head[d] = numbers[at[d]];
                }
                begin = at[K - 2] + 1;
            } else {
                return; // a single run holds every subset
            }
        }
    }

    /// The positions of the subset numbered `index` (< count()).
    std::array<std::size_t, K> positionsOf(std::uint64_t index) const
    {
        std::array<std::size_t, K> positions{};
        std::size_t p = 0;
        for (std::size_t d = 0; d < K; ++d, ++p) {
            // The subsets that have position p at depth d, with the positions before fixed.
            for (std::uint64_t with = suffixes(p, d); index >= with; with = suffixes(++p, d)) {
                index -= with;
            }
            positions[d] = p;
        }
        return positions;
    }

    /// The ways to choose the K - 1 - depth positions after `position`.
    std::uint64_t suffixes(std::size_t position, std::size_t depth) const
    {
        return static_cast<std::uint64_t>(
            metrics::binomial(static_cast<int>(m_size - 1 - position), static_cast<int>(K - 1 - depth)));
    }

    std::array<std::uint8_t, kMaxPool> m_numbers{};
    std::size_t m_size;
};

} // namespace kw::filtration
