/*
 * Enumerates every combination of main, bonus and second-drum matches a ticket can have, with the
 * number of draws behind each, and sums those draws by the tier each combination reaches.
 */
#include "core/odds/tierways.h"

#include <algorithm>

namespace kw::odds {

std::vector<TicketMatch> ticketMatches(const DrawShape& shape)
{
    const int k = shape.mainCount;
    const int n = shape.ballCount;
    const int s = shape.secondCount;
    std::vector<TicketMatch> matches;
    for (int main = 0; main <= k; ++main) {
        for (int bonus = 0; bonus <= std::min(shape.bonusCount, k - main); ++bonus) {
            for (int second = 0; second <= s; ++second) {
                // For 6 of 49 with one bonus number, main 5 and bonus 1 give 6 * 43 = 258 main
                // draws times C(1, 1) * C(42, 0) = 1; bonus 0 gives 258 * C(42, 1) = 10836. The 42
                // are the numbers neither drawn nor on the ticket.
                TicketMatch match{main,
                                  bonus,
                                  second,
                                  choose(k, main) * choose(n - k, k - main),
                                  choose(k - main, bonus) *
                                      choose(n - 2 * k + main, shape.bonusCount - bonus),
                                  choose(s, second) * choose(shape.secondBallCount - s, s - second)};
                if (match.draws() != 0) {
                    matches.push_back(match);
                }
            }
        }
    }
    return matches;
}

std::vector<DrawCount> waysPerTier(const DrawShape& shape, const tickets::TierList& tiers)
{
    std::vector<DrawCount> ways(tiers.size(), 0);
    for (const TicketMatch& match : ticketMatches(shape)) {
        // A match in no tier adds nothing, so the sum over the tiers is the winning draws, not all
        // draws.
        if (const std::optional<std::size_t> tier =
                tickets::tierReached(tiers, match.main, match.bonus, match.second)) {
            ways[*tier] += match.draws();
        }
    }
    return ways;
}

} // namespace kw::odds
