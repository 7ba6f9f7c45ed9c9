#include "core/tickets/ticketscore.h"

#include <gtest/gtest.h>

namespace kw::tickets {
namespace {

struct TierCase {
    const char* what;
    Combination ticket;
    std::optional<Tier> tier;
};

// Lotto 6/49 of 2024-10-30: 04 09 14 17 30 44, bonus 03.
const Draw kCanadian{"2024-10-30", {4, 9, 14, 17, 30, 44}, {3}};
// Saturday Lotto of 2025-12-27: 03 05 20 26 28 40, bonus numbers 22 and 42.
const Draw kSaturday{"2025-12-27", {3, 5, 20, 26, 28, 40}, {22, 42}};

TEST(TicketTierTest, EachTicketReachesItsBestTierOnly)
{
    const TierCase cases[] = {
        {"six", {4, 9, 14, 17, 30, 44}, Tier::Match6},
        {"five and the bonus", {3, 4, 9, 14, 17, 30}, Tier::Match5Bonus},
        {"five", {4, 9, 14, 17, 30, 45}, Tier::Match5},
        {"four, with the bonus beside", {3, 4, 9, 14, 17, 45}, Tier::Match4},
        {"three", {4, 9, 14, 20, 21, 22}, Tier::Match3},
        {"two and the bonus", {3, 4, 9, 20, 21, 22}, std::nullopt},
        {"none", {1, 2, 5, 6, 7, 8}, std::nullopt},
    };
    for (const TierCase& c : cases) {
        EXPECT_EQ(tierOf(c.ticket, kCanadian), c.tier) << c.what;
    }
}

TEST(TicketTierTest, EitherBonusNumberOfATwoBonusGameMakesFivePlusBonus)
{
    const TierCase cases[] = {
        {"five and the first bonus", {3, 5, 20, 22, 26, 28}, Tier::Match5Bonus},
        {"five and the second bonus", {3, 5, 20, 26, 28, 42}, Tier::Match5Bonus},
        {"five and no bonus", {3, 5, 20, 26, 28, 41}, Tier::Match5},
        {"six is six, bonus or not", {3, 5, 20, 26, 28, 40}, Tier::Match6},
        {"four and both bonus numbers", {3, 5, 20, 22, 26, 42}, Tier::Match4},
    };
    for (const TierCase& c : cases) {
        EXPECT_EQ(tierOf(c.ticket, kSaturday), c.tier) << c.what;
    }
}

TEST(TicketTierTest, AGameWithoutBonusNumbersHasNoFivePlusBonus)
{
    const Draw noBonus{"2025-12-20", {1, 9, 37, 39, 42, 44}};
    EXPECT_EQ(tierOf(Combination{1, 9, 37, 39, 42, 43}, noBonus), Tier::Match5);
}

} // namespace
} // namespace kw::tickets
