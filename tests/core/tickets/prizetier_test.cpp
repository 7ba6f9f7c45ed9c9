#include "core/model/failure.h"
#include "core/tickets/prizetier.h"
#include "core/tickets/tierlists.h"

#include <gtest/gtest.h>

namespace kw::tickets {
namespace {

TEST(PrizeTierTest, EachNameIsReadAsTheMatchesItNeedsAndWrittenBackAsItWas)
{
    struct Case {
        const char* name;
        PrizeTier tier;
    };
    const Case cases[] = {
        {"m3", {3, 3, 0, -1, false}},    {"m5s1", {5, 5, 0, 1, false}},    {"m0s1", {0, 0, 0, 1, false}},
        {"m6b", {6, 6, 1, -1, false}},   {"m1-2b2", {1, 2, 2, -1, false}}, {"m4bs0", {4, 4, 1, 0, false}},
        {"match6", {6, 6, 0, -1, true}}, {"match5b", {5, 5, 1, -1, true}}, {"match3", {3, 3, 0, -1, true}},
        {"m10", {10, 10, 0, -1, false}},
    };
    for (const Case& c : cases) {
        const std::optional<PrizeTier> tier = prizeTierNamed(c.name);
        ASSERT_TRUE(tier.has_value()) << c.name;
        EXPECT_EQ(*tier, c.tier) << c.name;
        EXPECT_EQ(prizeTierName(*tier), c.name);
    }
}

TEST(PrizeTierTest, EachTierInWordsAndThePickSixTiersAsTheTicketBookNamesThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"m5s1", "5 numbers + 1 of the second drum"},
        {"m4s0", "4 numbers, none of the second drum"},
        {"m0s1", "0 numbers + 1 of the second drum"},
        {"m1-2b2", "1 or 2 numbers + 2 bonus numbers"},
        {"m6b", "6 numbers + bonus"},
        {"m3b", "3 numbers + bonus"},
        {"m2-4", "2 to 4 numbers"},
        {"m5s2", "5 numbers + 2 of the second drum"},
        // The five of every game without a list of its own, in the words the ticket book has always used.
        {"match6", "6 numbers"},
        {"match5b", "5 numbers + bonus"},
        {"match5", "5 numbers"},
        {"match4", "4 numbers"},
        {"match3", "3 numbers"},
    };
    for (const auto& [name, words] : cases) {
        EXPECT_EQ(prizeTierWords(*prizeTierNamed(name)), words) << name;
    }
}

TEST(PrizeTierTest, EachTierHeadsAGridColumnByItsMatches)
{
    const std::pair<const char*, const char*> cases[] = {
        {"match6", "6"}, {"match5b", "5+B"}, {"match3", "3"},      {"m5s1", "5+1"},
        {"m4s0", "4+0"}, {"m6b", "6+B"},     {"m1-2b2", "1-2+2B"}, {"m4bs0", "4+B+0"},
    };
    for (const auto& [name, caption] : cases) {
        EXPECT_EQ(prizeTierCaption(*prizeTierNamed(name)), caption) << name;
    }
}

TEST(PrizeTierTest, AListFitsAGameWhoseTicketsCanMeetEachOfItsTiers)
{
    struct Case {
        const char* list;
        GameShape shape;
        bool fits;
    };
    const Case cases[] = {
        {"powerball", {5, 69, 0, 1, 26}, true},
        {"powerball", {5, 50, 0, 2, 12}, true},     // one of two stars is still a match of the second drum
        {"powerball", {6, 49, 1, 0, 0}, false},     // no second drum
        {"euromillions", {5, 69, 0, 1, 26}, false}, // two stars cannot be matched
        {"lottomax", {7, 50, 1, 0, 0}, true},
        {"lottomax", {6, 49, 1, 0, 0}, false}, // seven numbers
        {"ozlotto", {7, 47, 3, 0, 0}, true},
        {"saturdaylotto", {6, 45, 2, 0, 0}, true},
        {"saturdaylotto", {6, 49, 1, 0, 0}, false}, // both supplementaries
        {"lotto649", {6, 49, 1, 0, 0}, true},
        {"lotto649", {6, 60, 0, 0, 0}, false}, // no bonus number
        {"megasena", {6, 60, 0, 0, 0}, true},
        {"megasena", {6, 90, 1, 1, 90}, false}, // a list of a game without a second drum
        {"lottotexas", {5, 35, 0, 0, 0}, false},
        {"pick-six", {5, 69, 0, 1, 26}, true}, // today's five are every other game's
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tierListFits(c.list, c.shape), c.fits)
            << c.list << " " << c.shape.mainCount << "/" << c.shape.ballCount;
    }
    // A bonus number is one of the ticket's numbers that matched no main number.
    EXPECT_FALSE(prizeTierNamed("m6b")->canBeMetIn({6, 49, 1, 0, 0}));
    EXPECT_TRUE(prizeTierNamed("m6b")->canBeMetIn({7, 50, 1, 0, 0}));
}

TEST(PrizeTierTest, NamesOfNoTierOrOfATierWithAnotherNameAreRefused)
{
    for (const char* name : {"", "m", "match", "m2-2", "m3-1", "m3b1", "m3b0", "m05", "m5s", "m5s1b",
                             "match5b2", "match5s1", "match1-2", "x5", "m5 ", "M5", "m-2", "m5bb"}) {
        EXPECT_FALSE(prizeTierNamed(name).has_value()) << '"' << name << '"';
    }
}

TEST(PrizeTierTest, ATicketIsInTheFirstTierOfTheListThatItSatisfies)
{
    // Lotto 6/49 of Canada: two numbers win with or without the bonus number, three need none.
    const TierList canada = operatorTiers("lotto649");
    EXPECT_EQ(tierReached(canada, 5, 1, 0), 1U); // m5b
    EXPECT_EQ(tierReached(canada, 5, 0, 0), 2U); // m5
    EXPECT_EQ(tierReached(canada, 3, 1, 0), 4U); // m3, bonus or not
    EXPECT_EQ(tierReached(canada, 2, 1, 0), 5U); // m2b
    EXPECT_EQ(tierReached(canada, 2, 0, 0), 6U); // m2
    EXPECT_EQ(tierReached(canada, 1, 1, 0), std::nullopt);
    // Saturday Lotto: three numbers alone win nothing, one or two win with both bonus numbers.
    const TierList saturday = operatorTiers("saturdaylotto");
    EXPECT_EQ(tierReached(saturday, 3, 0, 0), std::nullopt);
    EXPECT_EQ(tierReached(saturday, 3, 1, 0), 4U);
    EXPECT_EQ(tierReached(saturday, 2, 1, 0), std::nullopt);
    EXPECT_EQ(tierReached(saturday, 1, 2, 0), 5U);
    EXPECT_EQ(tierReached(saturday, 0, 2, 0), std::nullopt);
    // EuroMillions: the operator's order puts three and two stars before four and none.
    const TierList euro = operatorTiers("euromillions");
    EXPECT_EQ(prizeTierName(euro[*tierReached(euro, 3, 0, 2)]), "m3s2");
    EXPECT_EQ(prizeTierName(euro[*tierReached(euro, 4, 0, 0)]), "m4s0");
    EXPECT_EQ(tierReached(euro, 1, 0, 1), std::nullopt);
}

TEST(PrizeTierTest, EveryListOfTheTableReadsAndAGameWithoutAListOfItsOwnHasThePickSixFive)
{
    for (const char* list : {"powerball", "euromillions", "lottomax", "ozlotto", "saturdaylotto", "lotto649",
                             "uklotto", "megasena", "lottotexas"}) {
        EXPECT_FALSE(operatorTiers(list).empty()) << list;
    }
    EXPECT_EQ(operatorTiers("powerball").size(), 9U);
    std::string names;
    for (const PrizeTier& tier : operatorTiers(builtInTierList(Game{}))) {
        names += prizeTierName(tier) + ' ';
    }
    EXPECT_EQ(names, "match6 match5b match5 match4 match3 ");
    EXPECT_THROW(operatorTiers("keno"), Failure);
    EXPECT_FALSE(tiersNamed("m6 m5 x").has_value());
}

} // namespace
} // namespace kw::tickets
