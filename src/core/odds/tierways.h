#pragma once

#include "core/odds/drawshape.h"
#include "core/tickets/prizetier.h"

#include <vector>

namespace kw::odds {

/// One way a ticket (k main numbers, s of the second drum) can match a draw, and in how many draws.
struct TicketMatch {
    int main = 0;             ///< main numbers matched
    int bonus = 0;            ///< of the ticket's other numbers, those among the bonus numbers
    int second = 0;           ///< second-drum numbers matched
    DrawCount mainWays = 0;   ///< the main draws that match `main` numbers: C(k, m) C(N - k, k - m)
    DrawCount bonusWays = 0;  ///< with one of them, the bonus draws: C(k - m, β) C(N - 2k + m, b - β)
    DrawCount secondWays = 0; ///< the second-drum draws: C(s, σ) C(M - s, s - σ)

    DrawCount draws() const { return mainWays * bonusWays * secondWays; }
};

/// Every match that some draw gives a ticket (those of no draw left out); their draws add up to
/// shape.allDraws().
std::vector<TicketMatch> ticketMatches(const DrawShape& shape);

/// The draws that put one ticket in each tier of the list, element i for tiers[i]: the draws of
/// each match, added up in the tier the match is in.
std::vector<DrawCount> waysPerTier(const DrawShape& shape, const tickets::TierList& tiers);

} // namespace kw::odds
