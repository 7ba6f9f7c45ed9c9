#include "core/filtration/coverage/ticketcoverage.h"

#include "core/metrics/binomial.h"
#include "core/model/failure.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace kw::filtration {

namespace {

/// Bits first..63 set.
std::uint64_t fromBit(int first)
{
    return first >= 64 ? 0 : ~std::uint64_t{0} << first;
}

} // namespace

/// The state of the walk over the draws: for each depth d (positions chosen so far) the ranks of
/// the subsets of sizes 0..k - 2 of the chosen positions, which the next position extends, and which
/// sizes of marked subsets the chosen positions already hold.
struct TicketCoverage::Walk {
    struct Depth {
        /// By subset size; size 0 is the empty set. Six chosen positions have at most C(6, 3) = 20.
        std::array<std::array<std::uint32_t, 20>, kMostMain - 1> ranks{};
        std::array<int, kMostMain - 1> counts{};
        std::array<bool, kMostMain>
            holds{}; ///< by size 3..k - 1: a marked subset of that size is among the chosen
    };
    std::array<Depth, kMostMain> depths{};
    std::array<std::uint64_t, kMostMain> covered{}; ///< by size 3..k - 1
    const std::function<void(std::uint64_t)>* walked = nullptr;
    std::uint64_t walkedSoFar = 0;
};

TicketCoverage::TicketCoverage(const std::vector<int>& pool, int mainCount, int largest)
    : m_mainCount(mainCount), m_poolSize(static_cast<int>(pool.size()))
{
    if (mainCount < 5 || mainCount > kMostMain) {
        throw Failure("a game of 5 to 7 main numbers is needed");
    }
    if (m_poolSize < std::max(mainCount, kMinPoolSize) || m_poolSize > kMaxPoolSize) {
        throw Failure("a pool of " + std::to_string(std::max(mainCount, kMinPoolSize)) +
                      " to 60 numbers is needed");
    }
    m_position.fill(-1);
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (pool[i] < 1 || pool[i] > std::min(largest, kMaxDrumBallCount) ||
            (i > 0 && pool[i] <= pool[i - 1])) {
            throw Failure("the pool must hold ascending distinct numbers 1.." + std::to_string(largest));
        }
        m_position[static_cast<std::size_t>(pool[i])] = static_cast<int>(i);
    }
    for (int n = 0; n <= kMaxPoolSize; ++n) {
        for (int j = 0; j <= kMostMain; ++j) {
            // C(60, 7) is the largest, below 2^32.
            m_binomial[n][j] = static_cast<std::uint32_t>(metrics::binomial(n, j));
        }
    }
    m_draws = static_cast<std::uint64_t>(metrics::binomial(m_poolSize, m_mainCount));
    for (int size = kSmallest; size < m_mainCount; ++size) {
        bits(size).size = binomial(m_poolSize, size);
        bits(size).words.assign(binomial(m_poolSize, size - 1), 0);
    }
    bits(m_mainCount).size = m_draws;
    bits(m_mainCount).words.assign((m_draws + 63) / 64, 0);
}

void TicketCoverage::mark(std::span<const Combination> tickets)
{
    for (const Combination& ticket : tickets) {
        mark(ticket);
    }
}

void TicketCoverage::mark(std::span<const std::uint8_t> ticket)
{
    const int largest = m_mainCount;
    // The ticket's positions in the pool, ascending and each once; records are ascending already,
    // so the insertion costs little.
    std::array<int, kMostMain> at{};
    int held = 0;
    for (const std::uint8_t number : ticket) {
        const int position = number <= kMaxDrumBallCount ? m_position[number] : -1;
        if (position < 0 || held == largest ||
            std::find(at.begin(), at.begin() + held, position) != at.begin() + held) {
            continue;
        }
        int i = held++;
        for (; i > 0 && at[static_cast<std::size_t>(i - 1)] > position; --i) {
            at[static_cast<std::size_t>(i)] = at[static_cast<std::size_t>(i - 1)];
        }
        at[static_cast<std::size_t>(i)] = position;
    }
    if (held < kSmallest) {
        return;
    }
    bool smallerFull = true;
    for (int size = kSmallest; size < largest; ++size) {
        smallerFull = smallerFull && bits(size).full();
    }
    if (held == largest && smallerFull) {
        std::uint64_t rank = 0;
        for (int i = 0; i < largest; ++i) {
            rank += binomial(at[static_cast<std::size_t>(i)], i + 1);
        }
        bits(largest).set(rank >> 6, static_cast<int>(rank & 63));
        return;
    }
    // Subsets as bit masks over the held positions, each rank built from the mask without its
    // highest bit; the positions are ascending, so the highest bit is the subset's largest position.
    std::array<std::uint64_t, 1U << kMostMain> rank;
    std::array<int, 1U << kMostMain> size;
    rank[0] = 0;
    size[0] = 0;
    for (unsigned subset = 1; subset < (1U << held); ++subset) {
        const int highest = std::bit_width(subset) - 1;
        const unsigned rest = subset ^ (1U << highest);
        const int top = at[static_cast<std::size_t>(highest)];
        size[subset] = size[rest] + 1;
        rank[subset] = rank[rest] + binomial(top, size[subset]);
        if (size[subset] == largest) {
            bits(largest).set(rank[subset] >> 6, static_cast<int>(rank[subset] & 63));
        } else if (size[subset] >= kSmallest && !bits(size[subset]).full()) {
            bits(size[subset]).set(rank[rest], top);
        }
    }
}

CoverageTable TicketCoverage::count(const std::function<void(std::uint64_t)>& walked) const
{
    const int largest = m_mainCount;
    Walk walk;
    walk.walked = walked ? &walked : nullptr;
    for (int size = kSmallest; size < largest; ++size) {
        walk.depths[0].holds[static_cast<std::size_t>(size)] = bits(size).full();
    }
    walk.depths[0].counts[0] = 1; // the empty set, of rank 0
    this->walk(walk, 0, 0);

    CoverageTable table;
    table.mainCount = largest;
    table.draws = m_draws;
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        const int match = table.match(row);
        table.covered[row] =
            match == largest ? bits(largest).setCount : walk.covered[static_cast<std::size_t>(match)];
    }
    return table;
}

void TicketCoverage::walk(Walk& walk, int depth, int first) const
{
    const int largest = m_mainCount;
    const Walk::Depth& here = walk.depths[static_cast<std::size_t>(depth)];
    // Once every size is decided for the chosen positions, all draws that go on from them count alike.
    bool decided = true;
    for (int size = kSmallest; size < largest; ++size) {
        decided = decided && (here.holds[static_cast<std::size_t>(size)] || bits(size).empty());
    }
    if (decided) {
        const auto draws = static_cast<std::uint64_t>(metrics::binomial(m_poolSize - first, largest - depth));
        for (int size = kSmallest; size < largest; ++size) {
            walk.covered[static_cast<std::size_t>(size)] +=
                here.holds[static_cast<std::size_t>(size)] ? draws : 0;
        }
        return;
    }
    if (depth == largest - 1) {
        // The last position y takes any of first..p-1: the words of the subsets of the k - 1 chosen
        // positions hold, bit by bit, whether the subset with y on top is marked.
        const std::uint64_t last = fromBit(first) & ~fromBit(m_poolSize);
        for (int size = kSmallest; size < largest; ++size) {
            const auto s = static_cast<std::size_t>(size);
            std::uint64_t reached = last;
            if (!here.holds[s]) {
                reached = 0;
                for (int i = 0; i < here.counts[s - 1]; ++i) {
                    reached |= bits(size).words[here.ranks[s - 1][static_cast<std::size_t>(i)]];
                }
                reached &= last;
            }
            walk.covered[s] += static_cast<std::uint64_t>(std::popcount(reached));
        }
        return;
    }

    Walk::Depth& next = walk.depths[static_cast<std::size_t>(depth + 1)];
    for (int x = first; x <= m_poolSize - (largest - depth); ++x) {
        next.holds = here.holds;
        // The subsets that take x are the subsets of the chosen positions with x added on top.
        for (int size = std::min(depth + 1, largest - 2); size >= 1; --size) {
            const auto s = static_cast<std::size_t>(size);
            next.ranks[s] = here.ranks[s];
            next.counts[s] = here.counts[s];
            const std::uint32_t top = binomial(x, size);
            for (int i = 0; i < here.counts[s - 1]; ++i) {
                next.ranks[s][static_cast<std::size_t>(next.counts[s]++)] =
                    here.ranks[s - 1][static_cast<std::size_t>(i)] + top;
            }
        }
        for (int size = kSmallest; size <= std::min(depth + 1, largest - 1); ++size) {
            const auto s = static_cast<std::size_t>(size);
            for (int i = 0; i < here.counts[s - 1] && !next.holds[s]; ++i) {
                next.holds[s] =
                    ((bits(size).words[here.ranks[s - 1][static_cast<std::size_t>(i)]] >> x) & 1U) != 0;
            }
        }
        next.counts[0] = 1;
        this->walk(walk, depth + 1, x + 1);
        if (depth == 0 && walk.walked) {
            walk.walkedSoFar +=
                static_cast<std::uint64_t>(metrics::binomial(m_poolSize - 1 - x, largest - 1));
            (*walk.walked)(walk.walkedSoFar);
        }
    }
}

} // namespace kw::filtration
