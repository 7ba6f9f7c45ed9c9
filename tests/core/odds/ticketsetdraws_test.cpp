#include "bruteforcedraws.h"
#include "core/filtration/combinations/subsetenumerator.h"
#include "core/metrics/fastmetrics.h"
#include "core/model/failure.h"
#include "core/odds/tierways.h"
#include "core/tickets/tierlists.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace kw::odds {

using tickets::kPickSixTiers;
using tickets::operatorTiers;
using tickets::TierList;
using tickets::tiersNamed;
namespace {

/// `size` different numbers of 1..n, drawn with the generator.
WideMask randomNumbers(std::mt19937& random, int n, int size)
{
    std::vector<int> numbers(static_cast<std::size_t>(n));
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), random);
    WideMask mask = 0;
    for (int i = 0; i < size; ++i) {
        mask |= bitOf(numbers[static_cast<std::size_t>(i)]);
    }
    return mask;
}

std::vector<PlayedTicket> randomTickets(std::mt19937& random, const DrawShape& shape, int count)
{
    std::vector<PlayedTicket> tickets;
    for (int i = 0; i < count; ++i) {
        tickets.push_back({randomNumbers(random, shape.ballCount, shape.mainCount),
                           randomNumbers(random, shape.secondBallCount, shape.secondCount)});
    }
    return tickets;
}

/// The draws in which some ticket wins, found by looking at every draw.
DrawCount countedOneByOne(const DrawShape& shape, const TierList& tiers,
                          const std::vector<PlayedTicket>& tickets)
{
    DrawCount won = 0;
    testing::forEveryDraw(shape, [&](WideMask main, WideMask bonus, WideMask second) {
        won += std::any_of(tickets.begin(), tickets.end(), [&](const PlayedTicket& ticket) {
            return testing::tierInDraw(tiers, ticket, main, bonus, second).has_value();
        });
    });
    return won;
}

struct SetCase {
    DrawShape shape;
    const char* tiers;
    const char* decides; // what the case exercises
};

// Small games of each kind of tier: won or not by the main numbers alone, by the second drum, by
// any bonus number, by two of them, and by both the bonus and the second drum.
const SetCase kSetCases[] = {
    {{6, 10, 1, 0, 0}, "match6 match5b match5 match4 match3", "the main numbers alone"},
    {{5, 10, 1, 1, 3}, "m5s1 m5s0 m4s1 m4s0 m3s1 m3s0 m2s1 m1s1 m0s1", "one number of a second drum"},
    {{5, 10, 0, 2, 4},
     "m5s2 m5s1 m5s0 m4s2 m4s1 m3s2 m4s0 m2s2 m3s1 m3s0 m1s2 m2s1 m2s0",
     "two of a second drum"},
    {{7, 11, 3, 0, 0}, "m7 m6b m6 m5b m5 m4 m3b", "any of three bonus numbers"},
    {{6, 11, 2, 0, 0}, "m6 m5b m5 m4 m3b m1-2b2", "both bonus numbers"},
    {{5, 9, 2, 1, 3}, "m5 m4b m3bs1 m2b2s1 m1s1", "the bonus numbers and the second drum together"},
};

TEST(TicketSetDrawsTest, EverySmallSetAgreesWithADrawByDrawCount)
{
    std::mt19937 random(20260316);
    for (const SetCase& c : kSetCases) {
        const TierList tiers = *tiersNamed(c.tiers);
        for (const int count : {1, 2, 3, 5, 8, 13}) {
            const std::vector<PlayedTicket> tickets = randomTickets(random, c.shape, count);
            const std::string expected = countText(countedOneByOne(c.shape, tiers, tickets));
            EXPECT_EQ(countText(drawsWinningAny(c.shape, tiers, tickets, {}, 1)), expected)
                << c.decides << ", " << count << " tickets";
            EXPECT_EQ(countText(drawsWinningAny(c.shape, tiers, tickets, {}, 4)), expected)
                << c.decides << ", " << count << " tickets on four threads";
        }
    }
}

TEST(TicketSetDrawsTest, OneTicketWinsInTheDrawsOfAllItsTiers)
{
    const DrawShape lotto{6, 49, 1, 0, 0};
    const TierList tiers = operatorTiers(kPickSixTiers);
    const std::vector<PlayedTicket> ticket{
        {bitOf(4) | bitOf(9) | bitOf(14) | bitOf(17) | bitOf(30) | bitOf(44), 0}};
    EXPECT_EQ(countText(drawsWinningAny(lotto, tiers, ticket)), "11206832"); // 43 + 258 + 10836 + ...

    const DrawShape powerball{5, 69, 0, 1, 26};
    const std::vector<PlayedTicket> play{
        {bitOf(3) | bitOf(11) | bitOf(24) | bitOf(40) | bitOf(62), bitOf(17)}};
    DrawCount any = 0;
    for (const DrawCount ways : waysPerTier(powerball, operatorTiers("powerball"))) {
        any += ways;
    }
    EXPECT_EQ(countText(drawsWinningAny(powerball, operatorTiers("powerball"), play)), countText(any));
}

TEST(TicketSetDrawsTest, TicketsOverEveryNumberOfLotto649AgreeWithEveryMainDraw)
{
    // Nine tickets that hold all 49 numbers between them: every main draw is looked at.
    std::vector<PlayedTicket> tickets;
    std::vector<std::uint64_t> masks;
    for (int t = 0; t < 9; ++t) {
        PlayedTicket ticket;
        for (int i = 0; i < 6; ++i) {
            ticket.main |= bitOf((t * 6 + i * 5) % 49 + 1);
        }
        tickets.push_back(ticket);
        masks.push_back(static_cast<std::uint64_t>(ticket.main));
    }
    std::uint64_t won = 0;
    filtration::SubsetEnumerator<6>::upTo(49).forEach([&](const Combination& draw) {
        const std::uint64_t drawn = metrics::fast::numberMask(draw);
        won += std::any_of(masks.begin(), masks.end(), [&](std::uint64_t ticket) {
            return metrics::fast::bitCount(ticket & drawn) >= 3;
        });
    });
    const DrawCount counted = drawsWinningAny({6, 49, 1, 0, 0}, operatorTiers(kPickSixTiers), tickets);
    EXPECT_EQ(countText(counted), countText(static_cast<DrawCount>(won) * 43));
}

TEST(TicketSetDrawsTest, PowerballTicketsOverAllItsNumbersAgreeWithEveryMainDraw)
{
    // Fourteen tickets hold all 69 numbers (more than one pool of the enumerator of subsets takes). A
    // main draw that gives some ticket three numbers wins with each of the 26 Powerballs; any other
    // wins with the Powerball of each ticket, m0s1 to m2s1.
    std::vector<PlayedTicket> tickets;
    std::vector<int> seconds;
    for (int t = 0; t < 14; ++t) {
        PlayedTicket ticket;
        for (int i = 0; i < 5; ++i) {
            ticket.main |= bitOf((t * 5 + i) % 69 + 1);
        }
        ticket.second = bitOf(t % 9 + 1);
        tickets.push_back(ticket);
    }
    const std::uint64_t distinctSeconds = 9;
    std::uint64_t won = 0;
    for (int a = 1; a <= 69; ++a) {
        for (int b = a + 1; b <= 69; ++b) {
            for (int c = b + 1; c <= 69; ++c) {
                for (int d = c + 1; d <= 69; ++d) {
                    for (int e = d + 1; e <= 69; ++e) {
                        const WideMask drawn = bitOf(a) | bitOf(b) | bitOf(c) | bitOf(d) | bitOf(e);
                        const bool three =
                            std::any_of(tickets.begin(), tickets.end(),
                                        [&](const PlayedTicket& t) { return bitCount(t.main & drawn) >= 3; });
                        won += three ? 26 : distinctSeconds;
                    }
                }
            }
        }
    }
    const DrawCount counted = drawsWinningAny({5, 69, 0, 1, 26}, operatorTiers("powerball"), tickets);
    EXPECT_EQ(countText(counted), std::to_string(won));
}

TEST(TicketSetDrawsTest, RefusesWhatItCannotCount)
{
    const TierList tiers = operatorTiers(kPickSixTiers);
    const std::vector<PlayedTicket> ticket{
        {bitOf(1) | bitOf(2) | bitOf(3) | bitOf(4) | bitOf(5) | bitOf(6), 0}};
    // C(90, 7) main draws are more than 700 million; C(90, 6) are not.
    EXPECT_THROW(drawsWinningAny({7, 90, 0, 0, 0}, tiers, ticket), Failure);
    EXPECT_NO_THROW(drawsWinningAny({6, 90, 0, 0, 0}, tiers, ticket));
    // Five numbers where the game draws six, a number above N, a second drum the game has not.
    EXPECT_THROW(drawsWinningAny({6, 49, 0, 0, 0}, tiers, {{{bitOf(1) | bitOf(2), 0}}}), Failure);
    EXPECT_THROW(drawsWinningAny({6, 5, 0, 0, 0}, tiers, ticket), Failure);
    EXPECT_THROW(drawsWinningAny({6, 49, 0, 0, 0}, tiers, {{{ticket[0].main, bitOf(1)}}}), Failure);
}

TEST(TicketSetDrawsTest, ReportsItsProgressInRisingPercents)
{
    std::vector<int> percents;
    std::mt19937 random(7);
    const DrawShape shape{6, 40, 0, 0, 0};
    drawsWinningAny(shape, operatorTiers(kPickSixTiers), randomTickets(random, shape, 20),
                    [&](int percent) { percents.push_back(percent); });
    ASSERT_FALSE(percents.empty());
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.back(), filtration::kLastWorkPercent);
}

} // namespace
} // namespace kw::odds
