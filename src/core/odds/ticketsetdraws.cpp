#include "core/odds/ticketsetdraws.h"

#include "core/filtration/combinations/orderedblocks.h"
#include "core/filtration/combinations/subsetenumerator.h"
#include "core/model/failure.h"
#include "core/odds/numbersubsets.h"
#include "core/odds/partcounter.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace kw::odds {

namespace {

// How the count goes. Only the main numbers that some ticket holds tell one main draw from another:
// a main draw is counted as its part X among those u numbers (|X| = j), standing for the C(N - u, k - j)
// main draws that take their other numbers from the rest. With few tickets that is a small fraction
// of C(N, k). The parts of each size are enumerated in runs that share all but their last number: per
// run each ticket's matches with the first numbers are counted once, and the last numbers that make
// some ticket win whatever else is drawn are found with a few mask operations. Only where a ticket's
// win hangs on the bonus numbers or the second drum are those outcomes looked at one by one. The
// enumerator of subsets takes pools of up to 64 numbers; beyond them a part is a subset of the first
// 64 numbers with a subset of the rest.

/// The parts of one size handed to one thread at a time.
constexpr std::uint64_t kShareParts = 16 * 1024;

WideMask numbersUpTo(int largest)
{
    return (bitOf(largest) << 1) - 2; // bits 1..largest
}

void requireTickets(const DrawShape& shape, std::span<const PlayedTicket> tickets)
{
    const WideMask main = numbersUpTo(shape.ballCount);
    const WideMask second = shape.secondCount == 0 ? 0 : numbersUpTo(shape.secondBallCount);
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const PlayedTicket& ticket = tickets[i];
        if (bitCount(ticket.main & main) != shape.mainCount || (ticket.main & ~main) != 0 ||
            bitCount(ticket.second & second) != shape.secondCount || (ticket.second & ~second) != 0) {
            throw Failure("ticket " + std::to_string(i + 1) + " is no ticket of a game that draws " +
                          shapeText(shape));
        }
    }
}

/// Parts of one size: `countB` consecutive subsets of the second pool (from `firstB`), each with the
/// subsets `firstA`.. of the first pool.
struct Share {
    int sizeA = 0;
    int sizeB = 0;
    std::uint64_t firstB = 0;
    std::uint64_t countB = 0;
    std::uint64_t firstA = 0;
    std::uint64_t lengthA = 0;

    std::uint64_t parts() const { return countB * lengthA; }
};

/// The share's subsets of the second pool as masks.
void subsetsOfB(std::span<const int> pool, const Share& share, std::vector<WideMask>& masks)
{
    masks.clear();
    if (share.sizeB == 0) {
        masks.push_back(0);
        return;
    }
    withSubsetSize(share.sizeB, [&](auto size) {
        filtration::SubsetEnumerator<decltype(size)::value>(pool).forEach(
            share.firstB, share.countB, [&](const auto& subset) { masks.push_back(maskOf(subset)); });
    });
}

/// Every part of each size from the first pool of sizeA numbers and the second of sizeB, in shares of
/// about kShareParts parts.
std::vector<Share> sharesOf(int smallest, int largest, int sizeA, int sizeB)
{
    std::vector<Share> shares;
    for (int size = smallest; size <= largest; ++size) {
        for (int fromB = std::max(0, size - sizeA); fromB <= std::min(size, sizeB); ++fromB) {
            Share share{size - fromB, fromB};
            const auto countA = static_cast<std::uint64_t>(choose(sizeA, share.sizeA));
            const auto countB = static_cast<std::uint64_t>(choose(sizeB, share.sizeB));
            // Many parts of the first pool to each part of the second are cut into runs; few are
            // taken whole for several parts of the second.
            const std::uint64_t runA = std::min(countA, kShareParts);
            const std::uint64_t runB = std::max<std::uint64_t>(1, kShareParts / countA);
            for (share.firstB = 0; share.firstB < countB; share.firstB += runB) {
                share.countB = std::min(runB, countB - share.firstB);
                for (share.firstA = 0; share.firstA < countA; share.firstA += runA) {
                    share.lengthA = std::min(runA, countA - share.firstA);
                    shares.push_back(share);
                }
            }
        }
    }
    return shares;
}

} // namespace

DrawCount drawsWinningAny(const DrawShape& shape, const tickets::TierList& tiers,
                          std::span<const PlayedTicket> tickets, const filtration::ProgressCallback& progress,
                          unsigned threads)
{
    requireCountableShape(shape);
    if (shape.mainDraws() > kMostMainDrawsCounted) {
        throw Failure("the draws in which a set of tickets wins are counted over every main draw, and a game "
                      "that draws " +
                      shapeText(shape) + " has " + countText(shape.mainDraws()) + " of them, more than the " +
                      countText(kMostMainDrawsCounted) + " that can be counted");
    }
    requireTickets(shape, tickets);
    WideMask used = 0;
    for (const PlayedTicket& ticket : tickets) {
        used |= ticket.main;
    }
    const std::vector<int> numbers = numbersOf(used);
    const int u = static_cast<int>(numbers.size());
    const auto splitAt = std::min(numbers.size(), filtration::SubsetEnumerator<1>::kMaxPool);
    const std::span<const int> poolA(numbers.data(), splitAt);
    const std::span<const int> poolB(numbers.data() + splitAt, numbers.size() - splitAt);
    const int k = shape.mainCount;
    const CountedSet set(shape, tiers, tickets);
    auto weightOf = [&](const Share& share) {
        return choose(shape.ballCount - u, k - share.sizeA - share.sizeB);
    };
    const std::vector<Share> shares =
        sharesOf(std::max(0, k - (shape.ballCount - u)), std::min(k, u), static_cast<int>(poolA.size()),
                 static_cast<int>(poolB.size()));
    std::uint64_t totalParts = 0;
    for (const Share& share : shares) {
        totalParts += share.parts();
    }

    std::atomic<std::size_t> next{0};
    std::atomic<std::uint64_t> visited{0};
    std::mutex merge;
    DrawCount total = 0;
    filtration::ProgressMeter meter(progress, totalParts);
    // Only the calling thread reports, between its own shares, so progress has one sender.
    const auto work = [&](bool reports) {
        PartCounter counter(set, poolA);
        std::vector<WideMask> fixed;
        DrawCount sum = 0;
        for (std::size_t s = next++; s < shares.size(); s = next++) {
            subsetsOfB(poolB, shares[s], fixed);
            DrawCount won = 0;
            for (const WideMask partB : fixed) {
                won += counter.wonOverParts(partB, shares[s].sizeA, shares[s].firstA, shares[s].lengthA);
            }
            sum += weightOf(shares[s]) * won;
            visited += shares[s].parts();
            if (reports) {
                meter.report(visited);
            }
        }
        const std::lock_guard lock(merge);
        total += sum;
    };
    {
        const unsigned wanted = threads == 0 ? filtration::passThreads() : threads;
        const unsigned count =
            static_cast<unsigned>(std::min<std::size_t>(wanted, std::max<std::size_t>(1, shares.size())));
        std::vector<std::jthread> helpers;
        for (unsigned t = 1; t < count; ++t) {
            helpers.emplace_back(work, false);
        }
        work(true);
    }
    meter.report(totalParts);
    return total;
}

} // namespace kw::odds
