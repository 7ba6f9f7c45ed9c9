#include "core/tickets/ticketscore.h"
#include "core/tickets/tierlists.h"

#include <gtest/gtest.h>

namespace kw::tickets {
namespace {

struct TierCase {
    const char* what;
    Ticket ticket;
    const char* tier; ///< the tier's name; nullptr for none
};

/// The name of the tier the ticket reaches in the draw at the tiers; "none" when it wins nothing.
std::string tierNameOf(const Ticket& ticket, const Draw& draw, const TierList& tiers)
{
    const std::optional<std::size_t> tier = tierOf(ticket, draw, tiers);
    return tier ? prizeTierName(tiers.at(*tier)) : std::string("none");
}

void expectTiers(const Draw& draw, std::string_view list, std::span<const TierCase> cases)
{
    const TierList tiers = operatorTiers(list);
    for (const TierCase& c : cases) {
        EXPECT_EQ(tierNameOf(c.ticket, draw, tiers), c.tier ? c.tier : "none") << list << ": " << c.what;
    }
}

// Lotto 6/49 of 2024-10-30: 04 09 14 17 30 44, bonus 03.
const Draw kCanadian{"2024-10-30", {4, 9, 14, 17, 30, 44}, {3}};
// Saturday Lotto of 2025-12-27: 03 05 20 26 28 40, bonus numbers 22 and 42.
const Draw kSaturday{"2025-12-27", {3, 5, 20, 26, 28, 40}, {22, 42}};

TEST(TicketTierTest, EachTicketReachesItsBestTierOnly)
{
    const TierCase cases[] = {
        {"six", {{4, 9, 14, 17, 30, 44}}, "match6"},
        {"five and the bonus", {{3, 4, 9, 14, 17, 30}}, "match5b"},
        {"five", {{4, 9, 14, 17, 30, 45}}, "match5"},
        {"four, with the bonus beside", {{3, 4, 9, 14, 17, 45}}, "match4"},
        {"three", {{4, 9, 14, 20, 21, 22}}, "match3"},
        {"two and the bonus", {{3, 4, 9, 20, 21, 22}}, nullptr},
        {"none", {{1, 2, 5, 6, 7, 8}}, nullptr},
    };
    expectTiers(kCanadian, kPickSixTiers, cases);
}

TEST(TicketTierTest, EitherBonusNumberOfATwoBonusGameMakesFivePlusBonus)
{
    const TierCase cases[] = {
        {"five and the first bonus", {{3, 5, 20, 22, 26, 28}}, "match5b"},
        {"five and the second bonus", {{3, 5, 20, 26, 28, 42}}, "match5b"},
        {"five and no bonus", {{3, 5, 20, 26, 28, 41}}, "match5"},
        {"six is six, bonus or not", {{3, 5, 20, 26, 28, 40}}, "match6"},
        {"four and both bonus numbers", {{3, 5, 20, 22, 26, 42}}, "match4"},
    };
    expectTiers(kSaturday, kPickSixTiers, cases);
}

TEST(TicketTierTest, AGameWithoutBonusNumbersHasNoFivePlusBonus)
{
    const Draw noBonus{"2025-12-20", {1, 9, 37, 39, 42, 44}};
    EXPECT_EQ(tierNameOf({{1, 9, 37, 39, 42, 43}}, noBonus, operatorTiers(kPickSixTiers)), "match5");
}

} // namespace
} // namespace kw::tickets
