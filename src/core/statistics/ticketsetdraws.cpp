#include "core/statistics/ticketsetdraws.h"

#include "core/filtration/combinations/orderedblocks.h"
#include "core/filtration/combinations/subsetenumerator.h"
#include "core/model/failure.h"
#include "core/statistics/winrules.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace kw::statistics {

namespace {

// How the count goes. Only the main numbers that some ticket holds tell one main draw from another:
// a main draw is counted as its part X among those u numbers (|X| = j), standing for the C(N - u, k - j)
// main draws that take their other numbers from the rest. With few tickets that is a small fraction
// of C(N, k). The parts of each size are enumerated in runs that share all but their last number: per
// run each ticket's matches with the first numbers are counted once, and the last numbers that make
// some ticket win whatever else is drawn are found with a few mask operations. Only where a ticket's
// win hangs on the bonus numbers or the second drum are those outcomes looked at one by one.

/// The parts of one size handed to one thread at a time.
constexpr std::uint64_t kShareParts = 16 * 1024;

/// Calls visit(mask) for every `size`-subset of numbers[from..], each added to `chosen`.
template <typename Visit>
void forEachSubset(std::span<const int> numbers, int size, WideMask chosen, std::size_t from, Visit& visit)
{
    if (size == 0) {
        visit(chosen);
        return;
    }
    for (std::size_t i = from; i + static_cast<std::size_t>(size) <= numbers.size(); ++i) {
        forEachSubset(numbers, size - 1, chosen | bitOf(numbers[i]), i + 1, visit);
    }
}

/// The numbers of a mask, ascending.
std::vector<int> numbersOf(WideMask mask)
{
    std::vector<int> numbers;
    for (int n = 0; n <= kLargestNumber; ++n) {
        if ((mask >> n) & 1) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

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
                          std::to_string(shape.mainCount) + " of " + std::to_string(shape.ballCount) +
                          (shape.secondCount == 0 ? std::string()
                                                  : " and " + std::to_string(shape.secondCount) + " of " +
                                                        std::to_string(shape.secondBallCount)));
        }
    }
}

/// What every thread reads: the tickets, the rules and the second drum's outcomes.
struct SetUp {
    SetUp(const DrawShape& drawShape, const TierList& tiers, std::span<const PlayedTicket> played)
        : shape(drawShape), rules(drawShape, tiers), tickets(played.begin(), played.end()),
          bonusDraws(choose(drawShape.ballCount - drawShape.mainCount, drawShape.bonusCount))
    {
        std::vector<int> drum;
        for (int n = 1; n <= shape.secondBallCount; ++n) {
            drum.push_back(n);
        }
        auto keep = [&](WideMask outcome) { secondDraws.push_back(outcome); };
        forEachSubset(std::span<const int>(drum), shape.secondCount, 0, 0, keep);
        perMainDraw = bonusDraws * secondDraws.size();
        // For each ticket and each count of its second-drum numbers drawn, the outcomes of the
        // second drum that give that count, as a bit set over secondDraws.
        words = (secondDraws.size() + 63) / 64;
        secondSets.assign(tickets.size() * setsPerTicket() * words, 0);
        for (std::size_t t = 0; t < tickets.size(); ++t) {
            for (std::size_t o = 0; o < secondDraws.size(); ++o) {
                const auto matched = static_cast<std::size_t>(bitCount(tickets[t].second & secondDraws[o]));
                secondSets[(t * setsPerTicket() + matched) * words + o / 64] |= std::uint64_t{1} << (o % 64);
            }
        }
    }

    std::size_t setsPerTicket() const { return static_cast<std::size_t>(shape.secondCount) + 1; }
    const std::uint64_t* secondSet(std::size_t ticket, int matched) const
    {
        return &secondSets[(ticket * setsPerTicket() + static_cast<std::size_t>(matched)) * words];
    }

    const DrawShape& shape;
    WinRules rules;
    std::vector<PlayedTicket> tickets;
    DrawCount bonusDraws;
    std::vector<WideMask> secondDraws; ///< every outcome of the second drum; one empty one without it
    DrawCount perMainDraw = 0;         ///< bonusDraws x the outcomes of the second drum
    std::size_t words = 0;
    std::vector<std::uint64_t> secondSets;
};

/// A ticket whose win, once the main numbers are drawn, hangs on the rest of the draw.
struct Pending {
    std::size_t ticket = 0;
    int main = 0;
    int second = 0; ///< once the second drum is drawn
};

/// Counts, for one thread, the draws in which some ticket wins. Keeps its scratch between calls.
class Counter {
public:
    Counter(const SetUp& setUp, std::span<const int> pool) : m_setUp(setUp), m_pool(pool)
    {
        m_prefix.push_back(0);
        for (const int number : pool) {
            m_prefix.push_back(m_prefix.back() | bitOf(number));
        }
        m_headMatches.resize(setUp.tickets.size());
        m_scratch.resize(setUp.words);
    }

    /// For each main draw holding exactly the numbers of `drawn` among the pool: the rest of the draws
    /// in which some ticket wins.
    DrawCount wonWith(WideMask drawn)
    {
        m_pending.clear();
        for (std::size_t t = 0; t < m_setUp.tickets.size(); ++t) {
            const int main = bitCount(m_setUp.tickets[t].main & drawn);
            const Outcome outcome = m_setUp.rules.ofMain(main);
            if (outcome == Outcome::Always) {
                return m_setUp.perMainDraw;
            }
            if (outcome == Outcome::Depends) {
                m_pending.push_back({t, main, 0});
            }
        }
        return pendingWon(drawn);
    }

    /// The same summed over the parts `fixed` + the J-subsets `first`.. `first + length - 1` of the pool.
    template <std::size_t J> DrawCount wonOverParts(WideMask fixed, std::uint64_t first, std::uint64_t length)
    {
        const filtration::SubsetEnumerator<J> parts(m_pool);
        DrawCount won = 0;
        parts.forEachRun(first, length, [&](const auto& head, std::size_t begin, std::size_t end) {
            WideMask headMask = fixed;
            for (std::size_t d = 0; d + 1 < J; ++d) {
                headMask |= bitOf(head[d]);
            }
            won += wonOverRun(headMask, begin, end);
        });
        return won;
    }

private:
    /// The parts headMask + pool[p] for p in begin..end - 1.
    DrawCount wonOverRun(WideMask headMask, std::size_t begin, std::size_t end)
    {
        const WinRules& rules = m_setUp.rules;
        const WideMask lastNumbers = m_prefix[end] & ~m_prefix[begin];
        WideMask winIfDrawn = 0;             // a last number in one of these tickets makes it win
        WideMask loseIfDrawn = ~WideMask{0}; // the tickets that win unless the last number is theirs
        bool winUnlessDrawn = false;
        bool pending = false;
        for (std::size_t t = 0; t < m_setUp.tickets.size(); ++t) {
            const WideMask ticket = m_setUp.tickets[t].main;
            const int matches = bitCount(ticket & headMask);
            m_headMatches[t] = matches;
            const Outcome without = rules.ofMain(matches);
            const Outcome with = rules.ofMain(matches + 1);
            if (without == Outcome::Always && with == Outcome::Always) {
                return static_cast<DrawCount>(end - begin) * m_setUp.perMainDraw;
            }
            if (with == Outcome::Always) {
                winIfDrawn |= ticket;
            }
            if (without == Outcome::Always) {
                loseIfDrawn &= ticket;
                winUnlessDrawn = true;
            }
            pending = pending || without == Outcome::Depends || with == Outcome::Depends;
        }
        const WideMask sure = lastNumbers & (winIfDrawn | (winUnlessDrawn ? ~loseIfDrawn : 0));
        DrawCount won = static_cast<DrawCount>(bitCount(sure)) * m_setUp.perMainDraw;
        if (!pending) {
            return won;
        }
        for (std::size_t p = begin; p < end; ++p) {
            const int number = m_pool[p];
            if ((sure >> number) & 1) {
                continue;
            }
            m_pending.clear();
            for (std::size_t t = 0; t < m_setUp.tickets.size(); ++t) {
                const int main = m_headMatches[t] + static_cast<int>((m_setUp.tickets[t].main >> number) & 1);
                if (rules.ofMain(main) == Outcome::Depends) {
                    m_pending.push_back({t, main, 0});
                }
            }
            won += pendingWon(headMask | bitOf(number));
        }
        return won;
    }

    /// The outcomes of the bonus numbers and the second drum in which one of the pending tickets wins.
    DrawCount pendingWon(WideMask drawn)
    {
        if (m_pending.empty()) {
            return 0;
        }
        const WinRules& rules = m_setUp.rules;
        if (!rules.bonusDecides()) {
            // The second drum alone decides: the outcomes that make some ticket win, as one bit set.
            std::fill(m_scratch.begin(), m_scratch.end(), 0);
            for (const Pending& ticket : m_pending) {
                for (int second = 0; second <= m_setUp.shape.secondCount; ++second) {
                    if (rules.ofMainAndSecond(ticket.main, second) == Outcome::Always) {
                        const std::uint64_t* set = m_setUp.secondSet(ticket.ticket, second);
                        for (std::size_t w = 0; w < m_scratch.size(); ++w) {
                            m_scratch[w] |= set[w];
                        }
                    }
                }
            }
            int outcomes = 0;
            for (const std::uint64_t word : m_scratch) {
                outcomes += metrics::fast::bitCount(word);
            }
            return static_cast<DrawCount>(outcomes) * m_setUp.bonusDraws;
        }
        DrawCount won = 0;
        for (const WideMask secondDraw : m_setUp.secondDraws) {
            m_decided.clear();
            bool sure = false;
            for (const Pending& ticket : m_pending) {
                const int second = bitCount(m_setUp.tickets[ticket.ticket].second & secondDraw);
                const Outcome outcome = rules.ofMainAndSecond(ticket.main, second);
                if (outcome == Outcome::Always) {
                    sure = true;
                    break;
                }
                if (outcome == Outcome::Depends) {
                    m_decided.push_back({ticket.ticket, ticket.main, second});
                }
            }
            won += sure ? m_setUp.bonusDraws : bonusWon(drawn);
        }
        return won;
    }

    /// The bonus draws (b of the N - k numbers not drawn) in which one of the tickets of m_decided wins.
    DrawCount bonusWon(WideMask drawn)
    {
        if (m_decided.empty()) {
            return 0;
        }
        const WinRules& rules = m_setUp.rules;
        WideMask open = 0; // the tickets' numbers that are not drawn: where a bonus number can help
        bool anyBonusWins = true;
        for (const Pending& ticket : m_decided) {
            open |= m_setUp.tickets[ticket.ticket].main & ~drawn;
            anyBonusWins = anyBonusWins && rules.winsWithAnyBonus(ticket.main, ticket.second);
        }
        const int left = m_setUp.shape.ballCount - m_setUp.shape.mainCount;
        const int bonusCount = m_setUp.shape.bonusCount;
        const int openCount = bitCount(open);
        if (anyBonusWins) {
            return choose(left, bonusCount) - choose(left - openCount, bonusCount);
        }
        // Every way the bonus numbers can fall among the open numbers, the rest falling elsewhere.
        const std::vector<int> openNumbers = numbersOf(open);
        DrawCount won = 0;
        for (int among = 0; among <= std::min(bonusCount, openCount); ++among) {
            const DrawCount elsewhere = choose(left - openCount, bonusCount - among);
            auto count = [&](WideMask bonus) {
                for (const Pending& ticket : m_decided) {
                    const int matched = bitCount(m_setUp.tickets[ticket.ticket].main & bonus);
                    if (rules.wins(ticket.main, matched, ticket.second)) {
                        won += elsewhere;
                        return;
                    }
                }
            };
            if (elsewhere != 0) {
                forEachSubset(std::span<const int>(openNumbers), among, 0, 0, count);
            }
        }
        return won;
    }

    const SetUp& m_setUp;
    std::span<const int> m_pool;
    std::vector<WideMask> m_prefix; ///< m_prefix[i]: the first i numbers of the pool
    std::vector<int> m_headMatches;
    std::vector<Pending> m_pending;
    std::vector<Pending> m_decided;
    std::vector<std::uint64_t> m_scratch;
};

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

template <std::size_t J>
void keepSubsets(std::span<const int> pool, const Share& share, std::vector<WideMask>& masks)
{
    filtration::SubsetEnumerator<J>(pool).forEach(share.firstB, share.countB, [&](const auto& subset) {
        WideMask mask = 0;
        for (const std::uint8_t number : subset) {
            mask |= bitOf(number);
        }
        masks.push_back(mask);
    });
}

/// The share's subsets of the second pool as masks.
void subsetsOfB(std::span<const int> pool, const Share& share, std::vector<WideMask>& masks)
{
    masks.clear();
    switch (share.sizeB) {
    case 0:
        masks.push_back(0);
        break;
    case 1:
        keepSubsets<1>(pool, share, masks);
        break;
    case 2:
        keepSubsets<2>(pool, share, masks);
        break;
    case 3:
        keepSubsets<3>(pool, share, masks);
        break;
    case 4:
        keepSubsets<4>(pool, share, masks);
        break;
    case 5:
        keepSubsets<5>(pool, share, masks);
        break;
    case 6:
        keepSubsets<6>(pool, share, masks);
        break;
    default:
        keepSubsets<7>(pool, share, masks);
    }
}

DrawCount wonOverParts(Counter& counter, const Share& share, WideMask fixed)
{
    switch (share.sizeA) {
    case 0:
        return counter.wonWith(fixed);
    case 1:
        return counter.wonOverParts<1>(fixed, share.firstA, share.lengthA);
    case 2:
        return counter.wonOverParts<2>(fixed, share.firstA, share.lengthA);
    case 3:
        return counter.wonOverParts<3>(fixed, share.firstA, share.lengthA);
    case 4:
        return counter.wonOverParts<4>(fixed, share.firstA, share.lengthA);
    case 5:
        return counter.wonOverParts<5>(fixed, share.firstA, share.lengthA);
    case 6:
        return counter.wonOverParts<6>(fixed, share.firstA, share.lengthA);
    default:
        return counter.wonOverParts<7>(fixed, share.firstA, share.lengthA);
    }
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

DrawCount drawsWinningAny(const DrawShape& shape, const TierList& tiers,
                          std::span<const PlayedTicket> tickets, const filtration::ProgressCallback& progress,
                          unsigned threads)
{
    requireCountableShape(shape);
    if (shape.mainDraws() > kMostMainDrawsCounted) {
        throw Failure("the draws in which a set of tickets wins are counted over every main draw, and " +
                      std::to_string(shape.mainCount) + " of " + std::to_string(shape.ballCount) + " has " +
                      countText(shape.mainDraws()) + " of them, more than the " +
                      countText(kMostMainDrawsCounted) + " that can be counted");
    }
    requireTickets(shape, tickets);
    WideMask used = 0;
    for (const PlayedTicket& ticket : tickets) {
        used |= ticket.main;
    }
    // The enumerator of subsets takes pools of up to 64 numbers: the numbers beyond the first 64 make a
    // second pool, and a part is a subset of each.
    const std::vector<int> numbers = numbersOf(used);
    const int u = static_cast<int>(numbers.size());
    const auto splitAt = std::min(numbers.size(), filtration::SubsetEnumerator<1>::kMaxPool);
    const std::span<const int> poolA(numbers.data(), splitAt);
    const std::span<const int> poolB(numbers.data() + splitAt, numbers.size() - splitAt);
    const int k = shape.mainCount;
    const SetUp setUp(shape, tiers, tickets);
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
        Counter counter(setUp, poolA);
        std::vector<WideMask> fixed;
        DrawCount sum = 0;
        for (std::size_t s = next++; s < shares.size(); s = next++) {
            subsetsOfB(poolB, shares[s], fixed);
            DrawCount won = 0;
            for (const WideMask partB : fixed) {
                won += wonOverParts(counter, shares[s], partB);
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

} // namespace kw::statistics
