#include "core/tickets/ticketbook.h"
#include "core/tickets/ticketscore.h"
#include "core/tickets/tierlists.h"
#include "tickets/gameofshape.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace kw::tickets {
namespace {

using testing::gameOf;

/// A ticket and the tier it reaches; "none" when it wins nothing.
struct TierCase {
    Ticket ticket;
    const char* tier;
};

/// A real draw of a shipped game, with tickets that hit each tier of the game's list and tickets that
/// just miss it.
struct GameCase {
    Game game;
    const char* list;
    Draw draw;
    std::vector<TierCase> cases;
};

std::string reached(const Ticket& ticket, const Draw& draw, const TierList& tiers)
{
    const std::optional<std::size_t> tier = tierOf(ticket, draw, tiers);
    return tier ? prizeTierName(tiers.at(*tier)) : std::string("none");
}

// Each draw is the newest the seed holds of the game; the fillers are numbers it did not draw.
const GameCase kGames[] = {
    {gameOf("USPOWERBALL", {5, 69, 0, 1, 26}),
     "powerball",
     {"2026-08-05", {14, 20, 59, 60, 61}, {}, {25}},
     {
         {{{14, 20, 59, 60, 61}, {25}}, "m5s1"},
         {{{14, 20, 59, 60, 61}, {1}}, "m5s0"},
         {{{1, 14, 20, 59, 60}, {1}}, "m4s0"},
         {{{1, 14, 20, 59, 60}, {25}}, "m4s1"},
         {{{1, 2, 14, 20, 59}, {25}}, "m3s1"},
         {{{1, 2, 14, 20, 59}, {1}}, "m3s0"},
         {{{1, 2, 3, 14, 20}, {25}}, "m2s1"},
         {{{1, 2, 3, 14, 20}, {1}}, "none"}, // two numbers alone
         {{{1, 2, 3, 4, 14}, {25}}, "m1s1"},
         {{{1, 2, 3, 4, 14}, {1}}, "none"},
         {{{1, 2, 3, 4, 5}, {25}}, "m0s1"},
         {{{1, 2, 3, 4, 5}, {1}}, "none"},
     }},
    {gameOf("USMEGAMILLIONS", {5, 70, 0, 1, 24}),
     "powerball",
     {"2026-08-07", {17, 20, 32, 54, 57}, {}, {23}},
     {
         {{{17, 20, 32, 54, 57}, {23}}, "m5s1"},
         {{{1, 17, 20, 32, 54}, {23}}, "m4s1"},
         {{{1, 2, 3, 4, 17}, {23}}, "m1s1"},
         {{{1, 2, 3, 4, 5}, {22}}, "none"},
     }},
    {gameOf("USMEGAMILLIONS17", {5, 70, 0, 1, 25}),
     "powerball",
     {"2025-04-04", {11, 28, 35, 37, 69}, {}, {25}},
     {
         {{{11, 28, 35, 37, 69}, {24}}, "m5s0"},
         {{{1, 2, 11, 28, 35}, {1}}, "m3s0"},
         {{{1, 2, 3, 4, 5}, {25}}, "m0s1"},
     }},
    {gameOf("EUROMILLIONS", {5, 50, 0, 2, 12}),
     "euromillions",
     {"2026-05-19", {2, 12, 20, 38, 45}, {}, {2, 5}},
     {
         {{{2, 12, 20, 38, 45}, {2, 5}}, "m5s2"},
         {{{2, 12, 20, 38, 45}, {2, 3}}, "m5s1"},
         {{{2, 12, 20, 38, 45}, {1, 3}}, "m5s0"},
         {{{1, 2, 12, 20, 38}, {2, 5}}, "m4s2"},
         {{{1, 2, 12, 20, 38}, {2, 3}}, "m4s1"},
         {{{1, 2, 12, 20, 38}, {1, 3}}, "m4s0"},
         {{{1, 2, 3, 12, 20}, {2, 5}}, "m3s2"},
         {{{1, 2, 3, 12, 20}, {2, 3}}, "m3s1"},
         {{{1, 2, 3, 12, 20}, {1, 3}}, "m3s0"},
         {{{1, 2, 3, 4, 12}, {2, 5}}, "m2s2"},
         {{{1, 2, 3, 4, 12}, {3, 5}}, "m2s1"},
         {{{1, 2, 3, 4, 12}, {1, 3}}, "m2s0"},
         {{{1, 2, 3, 4, 6}, {2, 5}}, "m1s2"},
         {{{1, 2, 3, 4, 6}, {2, 3}}, "none"}, // one number and one star
         {{{1, 3, 4, 6, 7}, {2, 5}}, "none"}, // both stars alone
     }},
    {gameOf("CALOTTOMAX", {7, 50, 1, 0, 0}),
     "lottomax",
     {"2026-02-20", {15, 16, 29, 31, 32, 45, 49}, {25}},
     {
         {{{15, 16, 29, 31, 32, 45, 49}}, "m7"},
         {{{15, 16, 25, 29, 31, 32, 45}}, "m6b"},
         {{{1, 15, 16, 29, 31, 32, 45}}, "m6"},
         {{{1, 15, 16, 25, 29, 31, 32}}, "m5b"},
         {{{1, 2, 15, 16, 29, 31, 32}}, "m5"},
         {{{1, 2, 15, 16, 25, 29, 31}}, "m4b"},
         {{{1, 2, 3, 15, 16, 29, 31}}, "m4"},
         {{{1, 2, 3, 15, 16, 25, 29}}, "m3b"},
         {{{1, 2, 3, 4, 15, 16, 29}}, "m3"},
         {{{1, 2, 3, 4, 15, 16, 25}}, "none"}, // two numbers and the bonus
         {{{1, 2, 3, 4, 5, 15, 16}}, "none"},
     }},
    {gameOf("AUSATLOTTO", {6, 45, 2, 0, 0}),
     "saturdaylotto",
     {"2025-12-27", {3, 5, 20, 26, 28, 40}, {22, 42}},
     {
         {{{3, 5, 20, 26, 28, 40}}, "m6"},
         {{{3, 5, 20, 26, 28, 42}}, "m5b"}, // the second supplementary
         {{{3, 5, 20, 22, 26, 28}}, "m5b"}, // the first
         {{{3, 5, 20, 26, 28, 41}}, "m5"},
         {{{1, 3, 5, 20, 26, 41}}, "m4"},
         {{{3, 5, 20, 22, 26, 42}}, "m4"}, // four and both supplementaries: division 4 still
         {{{1, 3, 5, 20, 22, 41}}, "m3b"},
         {{{1, 3, 5, 20, 22, 42}}, "m3b"}, // three and both are division 5, not 6
         {{{1, 2, 3, 5, 20, 41}}, "none"}, // three numbers alone win nothing
         {{{1, 2, 3, 5, 22, 42}}, "m1-2b2"},
         {{{1, 2, 3, 4, 22, 42}}, "m1-2b2"},
         {{{1, 2, 3, 5, 22, 41}}, "none"}, // two and one supplementary
         {{{1, 2, 4, 6, 22, 42}}, "none"}, // both supplementaries alone
     }},
    {gameOf("BRMEGASENA", {6, 60, 0, 0, 0}),
     "megasena",
     {"2025-12-20", {1, 9, 37, 39, 42, 44}},
     {
         {{{1, 9, 37, 39, 42, 44}}, "m6"},
         {{{1, 9, 37, 39, 42, 43}}, "m5"},
         {{{1, 2, 3, 9, 37, 39}}, "m4"},
         {{{1, 2, 3, 4, 9, 37}}, "none"}, // three numbers
     }},
    {gameOf("CA649", {6, 49, 1, 0, 0}),
     "lotto649",
     {"2024-11-02", {7, 13, 37, 42, 46, 47}, {48}},
     {
         {{{7, 13, 37, 42, 46, 47}}, "m6"},
         {{{7, 13, 37, 42, 46, 48}}, "m5b"},
         {{{1, 7, 13, 37, 42, 46}}, "m5"},
         {{{1, 2, 7, 13, 37, 42}}, "m4"},
         {{{1, 2, 3, 7, 13, 37}}, "m3"},
         {{{1, 2, 7, 13, 37, 48}}, "m3"}, // three with the bonus: three
         {{{1, 2, 3, 7, 13, 48}}, "m2b"},
         {{{1, 2, 3, 4, 7, 13}}, "m2"},
         {{{1, 2, 3, 4, 7, 48}}, "none"}, // one and the bonus
         {{{1, 2, 3, 4, 5, 7}}, "none"},
     }},
    {gameOf("UKLOTTO59", {6, 59, 1, 0, 0}),
     "uklotto",
     {"2025-07-30", {3, 5, 7, 18, 21, 37}, {38}},
     {
         {{{3, 5, 7, 18, 21, 37}}, "m6"},
         {{{3, 5, 7, 18, 21, 38}}, "m5b"},
         {{{1, 3, 5, 7, 18, 21}}, "m5"},
         {{{1, 2, 3, 5, 7, 18}}, "m4"},
         {{{1, 2, 3, 4, 5, 7}}, "m3"},
         {{{1, 2, 3, 4, 5, 6}}, "m2"},
         {{{1, 2, 3, 4, 5, 38}}, "m2"}, // two with the bonus: two
         {{{1, 2, 3, 4, 6, 8}}, "none"},
     }},
    {gameOf("TXLOTTO", {6, 54, 0, 0, 0}),
     "lottotexas",
     {"2025-01-15", {19, 24, 29, 40, 42, 46}},
     {
         {{{19, 24, 29, 40, 42, 46}}, "m6"},
         {{{1, 19, 24, 29, 40, 42}}, "m5"},
         {{{1, 2, 19, 24, 29, 40}}, "m4"},
         {{{1, 2, 3, 19, 24, 29}}, "m3"},
         {{{1, 2, 3, 4, 19, 24}}, "none"},
     }},
    {gameOf("PLLOTTO", {6, 49, 0, 0, 0}),
     "lottotexas",
     {"2023-05-27", {24, 31, 33, 34, 44, 49}},
     {
         {{{24, 31, 33, 34, 44, 49}}, "m6"},
         {{{1, 2, 3, 24, 31, 33}}, "m3"},
         {{{1, 2, 3, 4, 24, 31}}, "none"},
     }},
    // No list of its own: today's five, the Jolly as the bonus number, whatever the SuperStar.
    {gameOf("ITSUPERENALOTTO", {6, 90, 1, 1, 90}),
     "pick-six",
     {"2026-05-23", {14, 29, 34, 57, 59, 69}, {20}, {16}},
     {
         {{{14, 29, 34, 57, 59, 69}, {1}}, "match6"},
         {{{14, 20, 29, 34, 57, 59}, {16}}, "match5b"},
         {{{1, 14, 29, 34, 57, 59}, {16}}, "match5"},
         {{{1, 2, 14, 29, 34, 57}, {16}}, "match4"},
         {{{1, 2, 3, 14, 29, 34}, {16}}, "match3"},
         {{{1, 2, 3, 4, 14, 29}, {16}}, "none"},
     }},
};

TEST(OperatorTiersTest, EveryShippedGameHasItsOperatorsListBuiltIn)
{
    for (const GameCase& game : kGames) {
        EXPECT_EQ(builtInTierList(game.game), game.list) << game.game.shortName;
    }
    // Those of today without a list of their own, and a game of another shape under a shipped name.
    EXPECT_EQ(builtInTierList(gameOf("UKLOTTO49", {6, 49, 1, 0, 0})), kPickSixTiers);
    EXPECT_EQ(builtInTierList(gameOf("NYLOTTO", {6, 59, 1, 0, 0})), kPickSixTiers);
    EXPECT_EQ(builtInTierList(gameOf("USPOWERBALL", {6, 49, 1, 0, 0})), kPickSixTiers);
}

TEST(OperatorTiersTest, EachTicketOfARealDrawIsInTheTierItsMatchesReachAndInNoOther)
{
    for (const GameCase& game : kGames) {
        const TierList tiers = operatorTiers(game.list);
        std::map<std::string, int> hits;
        for (const TierCase& c : game.cases) {
            EXPECT_EQ(reached(c.ticket, game.draw, tiers), c.tier)
                << game.game.shortName << ": " << ticketText(c.ticket);
            ++hits[c.tier];
        }
        // Scored as a set, each ticket counts once, in its best tier.
        TicketSet set;
        set.firstDate = game.draw.date;
        for (const TierCase& c : game.cases) {
            set.tickets.push_back(c.ticket);
        }
        const TicketBook book = scoreTickets({set}, {game.draw}, PrizeTable(game.list));
        ASSERT_EQ(book.draws.size(), 1u);
        for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
            EXPECT_EQ(book.draws[0].hitsOf(tier), std::uint64_t(hits[prizeTierName(tiers[tier])]))
                << game.game.shortName << ": " << prizeTierName(tiers[tier]);
        }
    }
}

} // namespace
} // namespace kw::tickets
