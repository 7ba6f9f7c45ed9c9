/*
 * Counts the draws in which at least one ticket of a set wins, each draw once. CountedSet prepares
 * what stays the same for every main draw; PartCounter then decides in stages, each passing on
 * only the tickets it cannot settle. wonOverRun settles a run of main draws that differ in their
 * last number, pendingWon brings in the second drum, and bonusWon the bonus numbers. The working
 * lists are members reused from call to call, so one PartCounter must not be used by two threads
 * at once.
 */
#include "core/odds/partcounter.h"

#include "core/filtration/combinations/subsetenumerator.h"
#include "core/odds/numbersubsets.h"

#include <algorithm>

namespace kw::odds {

CountedSet::CountedSet(const DrawShape& drawShape, const tickets::TierList& tiers,
                       std::span<const PlayedTicket> played)
    : shape(drawShape), rules(drawShape, tiers), tickets(played.begin(), played.end()),
      bonusDraws(choose(drawShape.ballCount - drawShape.mainCount, drawShape.bonusCount))
{
    std::vector<int> drum;
    for (int n = 1; n <= shape.secondBallCount; ++n) {
        drum.push_back(n);
    }
    auto keep = [&](WideMask outcome) { secondDraws.push_back(outcome); };
    // Without a second drum this yields one empty draw, so the product below is then bonusDraws x
    // 1 and not 0.
    forEachSubset(std::span<const int>(drum), shape.secondCount, 0, 0, keep);
    perMainDraw = bonusDraws * secondDraws.size();
    // One bit for each draw of the second drum, rounded up to whole words: 26 draws take 1 word,
    // 65 take 2.
    words = (secondDraws.size() + 63) / 64;
    secondSets.assign(tickets.size() * setsPerTicket() * words, 0);
    for (std::size_t t = 0; t < tickets.size(); ++t) {
        for (std::size_t o = 0; o < secondDraws.size(); ++o) {
            const auto matched = static_cast<std::size_t>(bitCount(tickets[t].second & secondDraws[o]));
            // The sets lie ticket by ticket and, within a ticket, by number of matches. Each draw
            // o sets a bit in exactly one set of a ticket; o = 70 is bit 6 of that set's second
            // word.
            secondSets[(t * setsPerTicket() + matched) * words + o / 64] |= std::uint64_t{1} << (o % 64);
        }
    }
}

PartCounter::PartCounter(const CountedSet& set, std::span<const int> pool) : m_set(set), m_pool(pool)
{
    // m_prefix[i] is the mask of the first i pool numbers, so two entries give the mask of any run
    // between them without a loop.
    m_prefix.push_back(0);
    for (const int number : pool) {
        m_prefix.push_back(m_prefix.back() | bitOf(number));
    }
    m_headMatches.resize(set.tickets.size());
    m_scratch.resize(set.words);
}

DrawCount PartCounter::wonWith(WideMask drawn)
{
    m_pending.clear();
    for (std::size_t t = 0; t < m_set.tickets.size(); ++t) {
        const int main = bitCount(m_set.tickets[t].main & drawn);
        const Outcome outcome = m_set.rules.ofMain(main);
        // One ticket that wins whatever else is drawn settles the main draw: all its outcomes
        // count, and the other tickets can add none.
        if (outcome == Outcome::Always) {
            return m_set.perMainDraw;
        }
        if (outcome == Outcome::Depends) {
            m_pending.push_back({t, main, 0});
        }
    }
    return pendingWon(drawn);
}

DrawCount PartCounter::wonOverParts(WideMask fixed, int size, std::uint64_t first, std::uint64_t length)
{
    // The fixed numbers are already the whole main draw, so there is a single part, and first and
    // length play no role.
    if (size == 0) {
        return wonWith(fixed);
    }
    return withSubsetSize(size, [&](auto subsetSize) {
        constexpr std::size_t kSize = decltype(subsetSize)::value;
        DrawCount won = 0;
        filtration::SubsetEnumerator<kSize>(m_pool).forEachRun(
            first, length, [&](const auto& head, std::size_t begin, std::size_t end) {
                WideMask headMask = fixed;
                // The run shares all but the last number of the subset; the last one is
                // pool[begin] up to pool[end - 1].
                for (std::size_t d = 0; d + 1 < kSize; ++d) {
                    headMask |= bitOf(head[d]);
                }
                won += wonOverRun(headMask, begin, end);
            });
        return won;
    });
}

/// The parts headMask + pool[p] for p in begin..end - 1: each ticket's matches with the head are
/// counted once, and the last numbers that make some ticket win whatever else is drawn found by masks.
DrawCount PartCounter::wonOverRun(WideMask headMask, std::size_t begin, std::size_t end)
{
    const WinRules& rules = m_set.rules;
    const WideMask lastNumbers = m_prefix[end] & ~m_prefix[begin];
    WideMask winIfDrawn = 0;             // a last number in one of these tickets makes it win
    WideMask loseIfDrawn = ~WideMask{0}; // the tickets that win unless the last number is theirs
    bool winUnlessDrawn = false;
    bool pending = false;
    for (std::size_t t = 0; t < m_set.tickets.size(); ++t) {
        const WideMask ticket = m_set.tickets[t].main;
        const int matches = bitCount(ticket & headMask);
        m_headMatches[t] = matches;
        const Outcome without = rules.ofMain(matches);
        const Outcome with = rules.ofMain(matches + 1);
        // This ticket wins whether or not the last number is its own, so every main draw of the
        // run counts in full.
        if (without == Outcome::Always && with == Outcome::Always) {
            return static_cast<DrawCount>(end - begin) * m_set.perMainDraw;
        }
        if (with == Outcome::Always) {
            winIfDrawn |= ticket;
        }
        // Such a ticket fails only on its own numbers, so ANDing keeps the last numbers that spoil
        // all of these tickets. If one holds 10 and 12 and another 12 and 15, only 12 stays; with
        // 10 or 15 one of them still wins.
        if (without == Outcome::Always) {
            loseIfDrawn &= ticket;
            winUnlessDrawn = true;
        }
        pending = pending || without == Outcome::Depends || with == Outcome::Depends;
    }
    const WideMask sure = lastNumbers & (winIfDrawn | (winUnlessDrawn ? ~loseIfDrawn : 0));
    DrawCount won = static_cast<DrawCount>(bitCount(sure)) * m_set.perMainDraw;
    if (!pending) {
        return won;
    }
    for (std::size_t p = begin; p < end; ++p) {
        const int number = m_pool[p];
        // These numbers were counted in full above and must not be counted twice.
        if ((sure >> number) & 1) {
            continue;
        }
        m_pending.clear();
        for (std::size_t t = 0; t < m_set.tickets.size(); ++t) {
            const int main = m_headMatches[t] + static_cast<int>((m_set.tickets[t].main >> number) & 1);
            // No ticket can be Always here, as its number would then be in sure; a ticket that
            // cannot win is dropped.
            if (rules.ofMain(main) == Outcome::Depends) {
                m_pending.push_back({t, main, 0});
            }
        }
        won += pendingWon(headMask | bitOf(number));
    }
    return won;
}

/// The outcomes of the bonus numbers and the second drum in which one of the pending tickets wins.
DrawCount PartCounter::pendingWon(WideMask drawn)
{
    if (m_pending.empty()) {
        return 0;
    }
    const WinRules& rules = m_set.rules;
    if (!rules.bonusDecides()) {
        // The second drum alone decides: the outcomes that make some ticket win, as one bit set.
        std::fill(m_scratch.begin(), m_scratch.end(), 0);
        // The sets are joined by OR and not added, so an outcome that suits several tickets counts
        // once.
        for (const Pending& ticket : m_pending) {
            for (int second = 0; second <= m_set.shape.secondCount; ++second) {
                if (rules.ofMainAndSecond(ticket.main, second) == Outcome::Always) {
                    const std::uint64_t* set = m_set.secondSet(ticket.ticket, second);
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
        // Each winning draw of the second drum goes with every draw of the bonus numbers.
        return static_cast<DrawCount>(outcomes) * m_set.bonusDraws;
    }
    DrawCount won = 0;
    for (const WideMask secondDraw : m_set.secondDraws) {
        m_decided.clear();
        bool sure = false;
        for (const Pending& ticket : m_pending) {
            const int second = bitCount(m_set.tickets[ticket.ticket].second & secondDraw);
            const Outcome outcome = rules.ofMainAndSecond(ticket.main, second);
            if (outcome == Outcome::Always) {
                sure = true;
                break;
            }
            if (outcome == Outcome::Depends) {
                // With the second drum known, these tickets wait for the bonus numbers alone.
                m_decided.push_back({ticket.ticket, ticket.main, second});
            }
        }
        // With no ticket left to decide, bonusWon adds 0.
        won += sure ? m_set.bonusDraws : bonusWon(drawn);
    }
    return won;
}

/// The bonus draws (b of the N - k numbers not drawn) in which one of the tickets of m_decided wins.
DrawCount PartCounter::bonusWon(WideMask drawn)
{
    if (m_decided.empty()) {
        return 0;
    }
    const WinRules& rules = m_set.rules;
    WideMask open = 0; // the tickets' numbers that are not drawn: where a bonus number can help
    bool anyBonusWins = true;
    for (const Pending& ticket : m_decided) {
        open |= m_set.tickets[ticket.ticket].main & ~drawn;
        // The shortcut below needs this of every ticket: a single one that wants more than any one
        // match rules it out.
        anyBonusWins = anyBonusWins && rules.winsWithAnyBonus(ticket.main, ticket.second);
    }
    const int left = m_set.shape.ballCount - m_set.shape.mainCount;
    const int bonusCount = m_set.shape.bonusCount;
    const int openCount = bitCount(open);
    // A draw wins when at least one bonus number is open, so the draws with none are taken from
    // all. With 43 numbers left, 2 bonus numbers and 3 open ones: C(43, 2) - C(40, 2) = 903 - 780
    // = 123.
    if (anyBonusWins) {
        return choose(left, bonusCount) - choose(left - openCount, bonusCount);
    }
    // Every way the bonus numbers can fall among the open numbers, the rest falling elsewhere.
    const std::vector<int> openNumbers = numbersOf(open);
    DrawCount won = 0;
    for (int among = 0; among <= std::min(bonusCount, openCount); ++among) {
        // Each choice of open numbers stands for this many bonus draws. In the same example, one
        // open number leaves C(40, 1) = 40 draws for each of 3 numbers and two leave 1 for each of
        // 3 pairs, again 123 if all of them win.
        const DrawCount elsewhere = choose(left - openCount, bonusCount - among);
        auto count = [&](WideMask bonus) {
            for (const Pending& ticket : m_decided) {
                const int matched = bitCount(m_set.tickets[ticket.ticket].main & bonus);
                if (rules.wins(ticket.main, matched, ticket.second)) {
                    won += elsewhere;
                    // Stopping at the first winner counts these bonus draws once, however many
                    // tickets win.
                    return;
                }
            }
        };
        // Too few other numbers to complete the bonus draw make this 0, and the subsets need no
        // visit.
        if (elsewhere != 0) {
            forEachSubset(std::span<const int>(openNumbers), among, 0, 0, count);
        }
    }
    return won;
}

} // namespace kw::odds
