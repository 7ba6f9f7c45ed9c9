/*
 * Checks the number of draws that put one ticket in each prize tier. Large real games are compared
 * with known totals and hand-made products of combinations; small games are compared with a count
 * that visits every possible draw and sorts a fixed ticket into its tier.
 */
#include "bruteforcedraws.h"
#include "core/odds/tierways.h"
#include "core/tickets/tierlists.h"

#include <gtest/gtest.h>

namespace kw::odds {

using tickets::kPickSixTiers;
using tickets::operatorTiers;
using tickets::prizeTierName;
using tickets::TierList;
using tickets::tiersNamed;
namespace {

// The second drum defaults to none, so games with one drum pass three values.
DrawShape shape(int k, int n, int b, int s = 0, int m = 0)
{
    return {k, n, b, s, m};
}

double oneIn(DrawCount all, DrawCount ways)
{
    // Both counts are converted first, as an integer division would drop the fraction that 24.87
    // below depends on.
    return static_cast<double>(all) / static_cast<double>(ways);
}

TEST(TierWaysTest, Lotto649)
{
    const DrawShape lotto = shape(6, 49, 1);
    const std::vector<DrawCount> ways = waysPerTier(lotto, operatorTiers(kPickSixTiers));
    const DrawCount all = lotto.allDraws();
    EXPECT_EQ(countText(all), "601304088"); // 13,983,816 main draws, each with 43 bonus numbers
    // 601,304,088 / 43 for six numbers, and / 258 for five and the bonus.
    EXPECT_DOUBLE_EQ(oneIn(all, ways[0]), 13'983'816);
    EXPECT_DOUBLE_EQ(oneIn(all, ways[1]), 2'330'636);
    EXPECT_EQ(countText(ways[2]), "10836"); // C(6, 5) x 43 x 42: the sixth number neither drawn nor bonus
    // Below five numbers the bonus does not matter, so any of the 43 undrawn numbers may be it: 15
    // x 903 x 43 = 582,435.
    EXPECT_EQ(countText(ways[3]), countText(choose(6, 4) * choose(43, 2) * 43));
    EXPECT_EQ(countText(ways[4]), countText(choose(6, 3) * choose(43, 3) * 43));
}

TEST(TierWaysTest, APickSixGameWithoutBonusNeverPaysFivePlusBonus)
{
    const std::vector<DrawCount> ways = waysPerTier(shape(6, 49, 0), operatorTiers(kPickSixTiers));
    EXPECT_EQ(ways[1], 0U);
    // C(6, 5) x 43 = 258: with no bonus drawn, all these draws fall to plain five.
    EXPECT_EQ(countText(ways[2]), "258");
}

TEST(TierWaysTest, PowerballAndEuroMillions)
{
    const DrawShape powerball = shape(5, 69, 0, 1, 26);
    const std::vector<DrawCount> ways = waysPerTier(powerball, operatorTiers("powerball"));
    EXPECT_EQ(countText(powerball.allDraws()), "292201338");
    EXPECT_EQ(ways[0], 1U);
    DrawCount any = 0;
    for (const DrawCount tier : ways) {
        // Adding is right because a draw puts the ticket in one tier at most, so no draw is
        // counted twice.
        any += tier;
    }
    EXPECT_NEAR(oneIn(powerball.allDraws(), any), 24.87, 0.005);

    const DrawShape euro = shape(5, 50, 0, 2, 12);
    EXPECT_EQ(countText(euro.allDraws()), "139838160");
    EXPECT_EQ(waysPerTier(euro, operatorTiers("euromillions")).front(), 1U);
}

TEST(TierWaysTest, EachTierCountsTheDrawsThatPutATicketInItOneByOne)
{
    struct Case {
        DrawShape shape;
        const char* tiers;
    };
    // The games are kept small so that every draw can be visited: the first has 252 x 5 x 3 =
    // 3,780.
    const Case cases[] = {
        {shape(5, 10, 1, 1, 3), "m5s1 m5s0 m4s1 m4s0 m3s1 m3s0 m2s1 m1s1 m0s1"},
        {shape(5, 10, 0, 2, 4), "m5s2 m5s1 m5s0 m4s2 m4s1 m3s2 m4s0 m2s2 m3s1 m3s0 m1s2 m2s1 m2s0"},
        {shape(6, 11, 2), "m6 m5b m5 m4 m3b m1-2b2"},
        {shape(7, 11, 3), "m7 m6b m6 m5b m5 m4 m3b"},
        {shape(6, 9, 1), "match6 match5b match5 match4 match3"},
        {shape(5, 9, 2, 1, 3), "m5 m4b m3bs1 m2b2s1 m1s1"},
    };
    for (const Case& c : cases) {
        const TierList tiers = *tiersNamed(c.tiers);
        PlayedTicket ticket;
        for (int n = 1; n <= c.shape.mainCount; ++n) {
            // The ticket holds 3 up to mainCount + 2, for example 3..7 for five numbers. This must
            // stay within the ball count, as it does in every case: 7 of 11 ends at 9.
            ticket.main |= bitOf(n + 2);
        }
        for (int n = 1; n <= c.shape.secondCount; ++n) {
            ticket.second |= bitOf(n);
        }
        std::vector<DrawCount> counted(tiers.size(), 0);
        DrawCount draws = 0;
        testing::forEveryDraw(c.shape, [&](WideMask main, WideMask bonus, WideMask second) {
            ++draws;
            // A draw that wins nothing gives no tier and adds to the number of draws alone.
            if (const auto tier = testing::tierInDraw(tiers, ticket, main, bonus, second)) {
                ++counted[*tier];
            }
        });
        // Shows that the visit covers as many draws as the formula gives, without which the tier
        // counts below would prove little.
        EXPECT_EQ(countText(draws), countText(c.shape.allDraws())) << c.tiers;
        const std::vector<DrawCount> ways = waysPerTier(c.shape, tiers);
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            EXPECT_EQ(countText(ways[i]), countText(counted[i]))
                << c.tiers << ": " << prizeTierName(tiers[i]);
        }
    }
}

} // namespace
} // namespace kw::odds
