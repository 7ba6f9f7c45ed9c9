#pragma once

#include "core/odds/drawshape.h"
#include "core/odds/ticketsetdraws.h"
#include "core/tickets/prizetier.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace kw::odds::testing {

using tickets::TierList;
using tickets::tierReached;

/// The masks (bits 1..n) of every subset of `size` numbers of 1..n, for a small n.
inline std::vector<WideMask> subsetsOf(int n, int size)
{
    std::vector<WideMask> subsets;
    for (std::uint32_t bits = 0; bits < (std::uint32_t{1} << n); ++bits) {
        if (std::popcount(bits) == size) {
            subsets.push_back(static_cast<WideMask>(bits) << 1);
        }
    }
    return subsets;
}

/// Calls visit(main, bonus, second) for every draw of a small shape, one by one: the main numbers,
/// the bonus numbers among the others and the second drum's numbers.
template <typename Visit> void forEveryDraw(const DrawShape& shape, Visit&& visit)
{
    const std::vector<WideMask> seconds = subsetsOf(shape.secondBallCount, shape.secondCount);
    for (const WideMask main : subsetsOf(shape.ballCount, shape.mainCount)) {
        for (const WideMask bonus : subsetsOf(shape.ballCount, shape.bonusCount)) {
            if ((bonus & main) != 0) {
                continue;
            }
            for (const WideMask second : seconds) {
                visit(main, bonus, second);
            }
        }
    }
}

/// The tier a ticket is in for one draw, matched number by number.
inline std::optional<std::size_t> tierInDraw(const TierList& tiers, const PlayedTicket& ticket, WideMask main,
                                             WideMask bonus, WideMask second)
{
    return tierReached(tiers, bitCount(ticket.main & main), bitCount(ticket.main & bonus),
                       bitCount(ticket.second & second));
}

} // namespace kw::odds::testing
