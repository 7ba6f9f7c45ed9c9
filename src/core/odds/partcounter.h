#pragma once

#include "core/odds/drawshape.h"
#include "core/odds/ticketsetdraws.h"
#include "core/odds/winrules.h"
#include "core/tickets/prizetier.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kw::odds {

/// What every thread of a count of the draws in which a set of tickets wins reads: the tickets, the
/// rules and the outcomes of the second drum.
struct CountedSet {
    CountedSet(const DrawShape& drawShape, const tickets::TierList& tiers,
               std::span<const PlayedTicket> played);

    std::size_t setsPerTicket() const { return static_cast<std::size_t>(shape.secondCount) + 1; }
    /// The outcomes of the second drum that give the ticket `matched` of its numbers, as a bit set
    /// over secondDraws of `words` words.
    const std::uint64_t* secondSet(std::size_t ticket, int matched) const
    {
        return &secondSets[(ticket * setsPerTicket() + static_cast<std::size_t>(matched)) * words];
    }

    const DrawShape& shape;
    WinRules rules;
    std::vector<PlayedTicket> tickets;
    DrawCount bonusDraws;              ///< C(N - k, b)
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

/// Counts, for one thread, the draws in which some ticket of the set wins, over parts of main draws:
/// the numbers a main draw holds among a pool of the tickets' numbers. Keeps its scratch between calls.
class PartCounter {
public:
    PartCounter(const CountedSet& set, std::span<const int> pool);

    /// For each main draw holding exactly the numbers of `drawn` among the tickets' numbers: the rest
    /// of the draws (bonus numbers and second drum) in which some ticket wins.
    DrawCount wonWith(WideMask drawn);

    /// The same summed over the parts `fixed` + each subset of `size` numbers of the pool numbered
    /// first..first + length - 1 (in the order of filtration::SubsetEnumerator); size 0: `fixed` alone.
    DrawCount wonOverParts(WideMask fixed, int size, std::uint64_t first, std::uint64_t length);

private:
    DrawCount wonOverRun(WideMask headMask, std::size_t begin, std::size_t end);
    DrawCount pendingWon(WideMask drawn);
    DrawCount bonusWon(WideMask drawn);

    const CountedSet& m_set;
    std::span<const int> m_pool;
    std::vector<WideMask> m_prefix; ///< m_prefix[i]: the first i numbers of the pool
    std::vector<int> m_headMatches;
    std::vector<Pending> m_pending;
    std::vector<Pending> m_decided;
    std::vector<std::uint64_t> m_scratch;
};

} // namespace kw::odds
