/*
 * Checks the odds table computed from a game's shape, tiers, prizes and price, mostly through its
 * CSV text. The single-ticket tests start from a shared Lotto 6/49 setup, and the last one
 * compares a set of tickets with one ticket of the same game.
 */
#include "core/odds/oddstable.h"
#include "core/tickets/tierlists.h"
#include "odds/lottoodds.h"

#include <gtest/gtest.h>

namespace kw::odds {

using tickets::tiersNamed;
namespace {

using testing::lotto649;

TEST(OddsTableTest, EachTierOfOneTicketWithItsPrizeAndWhatItReturns)
{
    // Prizes and price are given in hundredths. The first row is 43 of 601,304,088 draws, and
    // 5,000,000 x 7.15112e-08 gives 0.3576. The return is the total expected over the price:
    // 0.5628 / 3 = 0.1876.
    EXPECT_EQ(oddsCsv(computeOdds(lotto649())), "tier,ways,probability,one_in,prize,expected\n"
                                                "match6,43,7.15112e-08,13983816.00,5000000.00,0.3576\n"
                                                "match5b,258,4.29067e-07,2330636.00,250000.50,0.1073\n"
                                                "match5,10836,1.80208e-05,55491.33,0.00,0.0000\n"
                                                "match4,582435,0.00096862,1032.40,10.00,0.0097\n"
                                                "match3,10613260,0.0176504,56.66,5.00,0.0883\n"
                                                "total,11206832,0.0186375,53.66,,0.5628\n"
                                                "return,,,,,0.1876\n");
}

TEST(OddsTableTest, WithoutAPriceThereIsNoReturnAndATierNoDrawReachesHasNoOdds)
{
    OddsParams params = lotto649();
    params.shape.bonusCount = 0;
    params.price.reset();
    const OddsTable table = computeOdds(params);
    EXPECT_EQ(table.tiers[1].ways, 0U);
    // With zero ways there is nothing to divide by, so the value is absent and its CSV field
    // empty.
    EXPECT_FALSE(table.tiers[1].oneIn().has_value());
    const std::string csv = oddsCsv(table);
    EXPECT_NE(csv.find("\nmatch5b,0,0,,250000.50,0.0000\n"), std::string::npos) << csv;
    EXPECT_TRUE(csv.ends_with("\nreturn,,,,,\n")) << csv;
}

TEST(OddsTableTest, ASetAddsItsTicketsInEachTierAndCountsTheDrawsWhereAnyWins)
{
    // Twenty tickets of a game of 5 of 10: each is expected in m3 about 0.4 times a draw, the set 7.9 times.
    OddsParams params;
    params.shape = {5, 10, 0, 0, 0};
    params.tiers = *tiersNamed("m5 m4 m3");
    params.prizes = {100'000, 1'000, 100};
    params.price = 100;
    // Computed before any ticket is added, because an empty ticket list stands for one ticket.
    const OddsTable single = computeOdds(params);
    for (int t = 0; t < 20; ++t) {
        PlayedTicket ticket;
        for (int i = 0; i < 5; ++i) {
            // Steps of 3 modulo 10 give five different numbers: t = 0 yields 1, 4, 7, 10 and 3.
            // From t = 10 the tickets repeat, and repeats count again in the tiers.
            ticket.main |= bitOf((t + i * 3) % 10 + 1);
        }
        params.tickets.push_back(ticket);
    }
    const OddsTable set = computeOdds(params);
    ASSERT_EQ(set.tiers.size(), 3U);
    for (std::size_t i = 0; i < set.tiers.size(); ++i) {
        EXPECT_EQ(set.tiers[i].ways, single.tiers[i].ways * 20);
        EXPECT_DOUBLE_EQ(set.tiers[i].expected, single.tiers[i].expected * 20);
    }
    // One ticket reaches m3 in 100 of 252 draws, so for a set this is an expected number of
    // tickets and may exceed 1.
    EXPECT_GT(set.tiers[2].probability, 1);
    // Unlike the tier rows, the total counts a draw once however many tickets win in it.
    EXPECT_EQ(set.total.ways, drawsWinningAny(params.shape, params.tiers, params.tickets));
    EXPECT_LE(set.total.ways, params.shape.allDraws());
    // Winnings and cost both grow twentyfold, so their ratio stays.
    EXPECT_DOUBLE_EQ(*set.expectedReturn, *single.expectedReturn);
}

} // namespace
} // namespace kw::odds
