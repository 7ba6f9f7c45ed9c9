#include "core/model/failure.h"
#include "core/tickets/gameprizes.h"
#include "core/tickets/prizetable.h"
#include "tickets/gameofshape.h"

#include <gtest/gtest.h>

namespace kw::tickets {
namespace {

using testing::gameOf;

const Game kPowerball = gameOf("USPOWERBALL", {5, 69, 0, 1, 26});
const Game kCanada = gameOf("CA649", {6, 49, 1, 0, 0});

/// The table's prizes as "name=amount" in the list's order, "-" for one not set.
std::string prizesText(const PrizeTable& table)
{
    std::string text;
    for (std::size_t i = 0; i < table.tiers.size(); ++i) {
        text += (i == 0 ? "" : " ") + prizeTierName(table.tiers[i]) + '=' +
                (table.prizes[i] ? amountText(*table.prizes[i]) : std::string("-"));
    }
    return text;
}

TEST(PrizeTableTest, ThePrizesOfABookKeptAtTodaysFiveStayOnTheSameMatchesOfAnOperatorsList)
{
    const std::vector<StoredPrize> todays{
        {"match6", 500'000'000}, {"match5b", 25'000'050}, {"match3", 1'000}};
    const PrizeTable canada = prizeTableOf("lotto649", 300, todays);
    EXPECT_EQ(prizesText(canada), "m6=5000000.00 m5b=250000.50 m5=- m4=- m3=10.00 m2b=- m2=-");
    EXPECT_EQ(canada.price, 300);
    // Saturday Lotto pays nothing for three numbers alone: that prize has no tier to go to.
    EXPECT_EQ(prizesText(prizeTableOf("saturdaylotto", {}, todays)),
              "m6=5000000.00 m5b=250000.50 m5=- m4=- m3b=- m1-2b2=-");
    // A prize under the tier's own name wins over one kept under the old name, in either order.
    for (const std::vector<StoredPrize>& stored : {std::vector<StoredPrize>{{"match6", 100}, {"m6", 200}},
                                                   std::vector<StoredPrize>{{"m6", 200}, {"match6", 100}}}) {
        EXPECT_EQ(*prizeTableOf("lotto649", {}, stored).prizes[0], 200);
    }
    // A name of no tier, and a tier of another drum, are left out.
    EXPECT_EQ(prizesText(prizeTableOf("megasena", {}, {{"m6s1", 5}, {"keno", 5}, {"m4", 7}})),
              "m6=- m5=- m4=0.07");
}

TEST(PrizeTableTest, AnotherListCarriesThePriceAndEachPrizeOnTheSameMatches)
{
    PrizeTable five;
    five.price = 200;
    five.setPrize("match5b", 10'000);
    five.setPrize("match4", 500);
    const PrizeTable canada = five.withTierList("lotto649");
    EXPECT_EQ(canada.tierList, "lotto649");
    EXPECT_EQ(prizesText(canada), "m6=- m5b=100.00 m5=- m4=5.00 m3=- m2b=- m2=-");
    EXPECT_EQ(canada.price, 200);
    EXPECT_EQ(canada.withTierList(kPickSixTiers), five);
    EXPECT_EQ(canada.storedPrizes(), (std::vector<StoredPrize>{{"m5b", 10'000}, {"m4", 500}}));

    EXPECT_EQ(canada.tierNamed("m2b"), 5U);
    EXPECT_FALSE(canada.tierNamed("match5b"));
    EXPECT_THROW(five.setPrize("m2", 100), Failure);
    EXPECT_THROW(PrizeTable("keno"), Failure);
}

TEST(PrizeTableTest, PowerballHasItsFixedPrizesAndPriceUntilThePlayerSetsHisOwn)
{
    const PrizeTable builtIn = gamePrizeTable(kPowerball, {});
    EXPECT_EQ(builtIn.tierList, "powerball");
    EXPECT_EQ(prizesText(builtIn), "m5s1=- m5s0=1000000.00 m4s1=50000.00 m4s0=100.00 m3s1=100.00 m3s0=7.00 "
                                   "m2s1=7.00 m1s1=4.00 m0s1=4.00");
    EXPECT_EQ(builtIn.price, 200);
    EXPECT_EQ(operatorPrizes(kPowerball), builtIn);
    EXPECT_FALSE(operatorPrizes(kCanada));
    EXPECT_FALSE(operatorPrizes(gameOf("USMEGAMILLIONS", {5, 70, 0, 1, 24})));

    // Once anything is set, the book's amounts are all there is; with every one cleared, the operator's
    // come back.
    const PrizeTable own = gamePrizeTable(kPowerball, {{}, {}, {{"m5s1", 50'000'000'000}}});
    EXPECT_EQ(prizesText(own), "m5s1=500000000.00 m5s0=- m4s1=- m4s0=- m3s1=- m3s0=- m2s1=- m1s1=- m0s1=-");
    EXPECT_FALSE(own.price);
    EXPECT_EQ(gamePrizeTable(kPowerball, {{}, 300, {}}).prizes[1], std::nullopt);
    // Today's five chosen for Powerball take its price but none of its fixed prizes: no tier of theirs is
    // one of its.
    PrizeTable five;
    five.price = 200;
    EXPECT_EQ(gamePrizeTable(kPowerball, {std::string(kPickSixTiers), {}, {}}), five);
}

TEST(PrizeTableTest, TheListChosenHoldsWhereItFitsTheGameAndTheGamesOwnElsewhere)
{
    EXPECT_EQ(gamePrizeTable(kCanada, {}).tierList, "lotto649");
    EXPECT_EQ(gamePrizeTable(kCanada, {std::string(kPickSixTiers), {}, {}}).tierList, kPickSixTiers);
    EXPECT_EQ(gamePrizeTable(kCanada, {"uklotto", {}, {}}).tierList, "uklotto");
    // A list of a second drum, of two bonus numbers, of seven numbers, or of no name, does not fit.
    for (const char* list : {"powerball", "saturdaylotto", "lottomax", "keno"}) {
        EXPECT_EQ(gamePrizeTable(kCanada, {list, {}, {}}).tierList, "lotto649") << list;
    }
    EXPECT_EQ(gamePrizeTable(gameOf("TEST49", {6, 49, 1, 0, 0}), {}).tierList, kPickSixTiers);
}

} // namespace
} // namespace kw::tickets
