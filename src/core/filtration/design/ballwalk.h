#pragma once

#include "core/filtration/design/subsetmasks.h"
#include "core/filtration/design/universeindex.h"

#include <algorithm>
#include <cstdint>

namespace kw::filtration {

/// The balls of the designer, walked by enumerating their members: for a guarantee t, the ball of a
/// ticket holds the draws that share at least t positions with it.
class BallWalk {
public:
    BallWalk(const UniverseIndex& universe, int guarantee)
        : m_universe(universe), m_guarantee(guarantee), m_mainCount(universe.mainCount()),
          m_keys(universe.keys()), m_keyCount(subsetmasks::bitCount(universe.keys())),
          m_poolBits(universe.poolBits())
    {
    }

    int guarantee() const { return m_guarantee; }

    /// Calls visit(draw number) for each draw of the universe in the ball of a ticket of any
    /// positions of the pool.
    template <class Visit> void forEachDraw(std::uint64_t ticket, Visit&& visit) const
    {
        // A draw of the ball: the keys, `a` of the ticket's other positions and the rest from outside.
        const std::uint64_t inside = ticket & ~m_keys;
        const std::uint64_t outside = m_poolBits & ~m_keys & ~ticket;
        const int keysHeld = subsetmasks::bitCount(ticket & m_keys);
        const int free = m_mainCount - m_keyCount;
        const int outsideCount = subsetmasks::bitCount(outside);
        for (int a = std::max(0, m_guarantee - keysHeld); a <= std::min(subsetmasks::bitCount(inside), free);
             ++a) {
            if (free - a > outsideCount) {
                continue;
            }
            subsetmasks::forEachChoice(inside, a, m_keys, [&](std::uint64_t part) {
                subsetmasks::forEachChoice(outside, free - a, part, [&](std::uint64_t draw) {
                    const std::uint32_t index = m_universe.indexOf(draw);
                    if (index != UniverseIndex::kAbsent) {
                        visit(index);
                    }
                });
            });
        }
    }

    /// Calls visit(ticket) for each ticket holding the keys whose ball holds a draw (given by its
    /// positions), whether or not the universe holds the draws of that ball.
    template <class Visit> void forEachTicketNear(std::uint64_t draw, Visit&& visit) const
    {
        const std::uint64_t inside = draw & ~m_keys;
        const std::uint64_t outside = m_poolBits & ~draw;
        const int free = m_mainCount - m_keyCount;
        const int outsideCount = subsetmasks::bitCount(outside);
        for (int a = std::max(0, m_guarantee - m_keyCount); a <= free; ++a) {
            if (free - a > outsideCount) {
                continue;
            }
            subsetmasks::forEachChoice(inside, a, m_keys, [&](std::uint64_t part) {
                subsetmasks::forEachChoice(outside, free - a, part, visit);
            });
        }
    }

    /// For a ticket holding the keys that gives up position `leaving` for `joining` and keeps the k - 1
    /// positions of `kept`: calls visit(draw number) for each draw in its ball before the move and
    /// not after it. Swapping `leaving` and `joining` gives the draws the move gains.
    template <class Visit>
    void forEachLeaving(std::uint64_t kept, int leaving, int joining, Visit&& visit) const
    {
        // Such a draw holds the keys, `leaving`, not `joining`, exactly t-1 kept positions in all and
        // k-t positions outside both tickets.
        const int fromKept = m_guarantee - 1 - m_keyCount;
        if (fromKept < 0) {
            return; // every draw holding the keys is in every ball
        }
        const std::uint64_t leavingBit = std::uint64_t{1} << leaving;
        const std::uint64_t others = m_poolBits & ~kept & ~leavingBit & ~(std::uint64_t{1} << joining);
        subsetmasks::forEachChoice(kept & ~m_keys, fromKept, m_keys | leavingBit, [&](std::uint64_t part) {
            subsetmasks::forEachChoice(others, m_mainCount - m_guarantee, part, [&](std::uint64_t draw) {
                const std::uint32_t index = m_universe.indexOf(draw);
                if (index != UniverseIndex::kAbsent) {
                    visit(index);
                }
            });
        });
    }

    /// The combinatorial ball of a ticket holding the keys, whatever of it lies in the universe.
    std::uint64_t ballSize() const
    {
        const int free = m_mainCount - m_keyCount;
        const int outside = m_universe.poolSize() - m_mainCount;
        std::uint64_t size = 0;
        for (int a = std::max(0, m_guarantee - m_keyCount); a <= free; ++a) {
            if (free - a <= outside) {
                size +=
                    std::uint64_t{subsetmasks::binomial(free, a)} * subsetmasks::binomial(outside, free - a);
            }
        }
        return size;
    }

private:
    const UniverseIndex& m_universe;
    int m_guarantee;
    int m_mainCount;
    std::uint64_t m_keys;
    int m_keyCount;
    std::uint64_t m_poolBits;
};

} // namespace kw::filtration
