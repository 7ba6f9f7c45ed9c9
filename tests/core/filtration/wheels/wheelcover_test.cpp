#include "core/filtration/wheels/wheelcover.h"

#include <gtest/gtest.h>

namespace kw::filtration {
namespace {

// On 8 numbers a ticket leaves out a pair, and wins five of a draw exactly when the pairs they
// leave out share one number; the pairs 78, 56, 34, 12 touch every pair, so these four tickets are
// a wheel, and no three tickets are.
const Wheel kEightNumbers{8,
                          {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 7, 8}, {1, 2, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8}}};

TEST(WheelCover, KnownWheelsKeepThePromise)
{
    const WheelCoverCheck seven = checkWheelCover({7, {{2, 3, 4, 5, 6, 7}}});
    EXPECT_TRUE(seven.ok());
    EXPECT_EQ(seven.subsetCount, 7U);

    const WheelCoverCheck eight = checkWheelCover(kEightNumbers);
    EXPECT_TRUE(eight.ok()) << eight.fault;
    EXPECT_EQ(eight.subsetCount, 28U);
    EXPECT_EQ(eight.uncoveredCount, 0U);
}

TEST(WheelCover, RemovingAnyTicketOfAMinimalWheelBreaksIt)
{
    for (std::size_t dropped = 0; dropped < kEightNumbers.tickets.size(); ++dropped) {
        Wheel wheel = kEightNumbers;
        wheel.tickets.erase(wheel.tickets.begin() + static_cast<std::ptrdiff_t>(dropped));
        const WheelCoverCheck check = checkWheelCover(wheel);
        EXPECT_FALSE(check.ok());
        EXPECT_TRUE(check.fault.empty());
        // Only the dropped ticket's own draw is left: its pair touches none of the other pairs.
        EXPECT_EQ(check.uncoveredCount, 1U);
        ASSERT_TRUE(check.firstUncovered.has_value());
        EXPECT_EQ(*check.firstUncovered, kEightNumbers.tickets[dropped]);
    }
    EXPECT_EQ(checkWheelCover({8, {}}).uncoveredCount, 28U);
}

/// The tickets of k numbers on a pool of n that leave out the pairs 1 2, 3 4, ... of the pool.
Wheel leavingOutPairs(int ticketSize, int poolSize, int pairs)
{
    Wheel wheel{poolSize, {}, ticketSize - 1, ticketSize};
    for (int pair = 0; pair < pairs; ++pair) {
        WheelTicket ticket;
        for (int p = 1; p <= poolSize; ++p) {
            if (p != 2 * pair + 1 && p != 2 * pair + 2) {
                ticket.push_back(static_cast<std::uint8_t>(p));
            }
        }
        wheel.tickets.push_back(ticket);
    }
    return wheel;
}

// On k + 2 numbers a ticket leaves out a pair and wins k - 1 numbers of a draw exactly when the
// pairs they leave out meet: pairs that leave at most one number untouched are a wheel, and without
// any one of them the draws of the numbers it left untouched are not covered.
TEST(WheelCover, WheelsOfFiveAndSevenNumbersKeepThePromise)
{
    struct Case {
        int ticketSize;
        int pairs;
        std::uint64_t subsets;
    };
    for (const Case c : {Case{5, 3, 21}, Case{7, 4, 36}, Case{6, 4, 28}}) {
        const int poolSize = c.ticketSize + 2;
        const Wheel wheel = leavingOutPairs(c.ticketSize, poolSize, c.pairs);
        const WheelCoverCheck check = checkWheelCover(wheel);
        EXPECT_TRUE(check.ok()) << c.ticketSize << ": " << check.fault;
        EXPECT_EQ(check.subsetCount, c.subsets);

        Wheel fewer = wheel;
        fewer.tickets.erase(fewer.tickets.begin());
        const WheelCoverCheck broken = checkWheelCover(fewer);
        EXPECT_TRUE(broken.fault.empty()) << broken.fault;
        // The pairs among 1, 2 and the numbers no pair holds.
        const std::uint64_t untouched = 2 + static_cast<std::uint64_t>(poolSize - 2 * c.pairs);
        EXPECT_EQ(broken.uncoveredCount, untouched * (untouched - 1) / 2) << c.ticketSize;
        ASSERT_TRUE(broken.firstUncovered.has_value());
        EXPECT_EQ(broken.firstUncovered->size(), static_cast<std::size_t>(c.ticketSize));
    }

    // A smaller guarantee on the same pool: any ticket of 5 of 7 numbers holds 3 of every draw.
    EXPECT_TRUE(checkWheelCover({7, {{1, 2, 3, 4, 5}}, 3, 5}).ok());
    EXPECT_TRUE(checkWheelCover({8, {{1, 2, 3, 4, 5, 6, 7}}, 6, 7}).ok());
    EXPECT_FALSE(checkWheelCover({8, {{1, 2, 3, 4, 5}}, 3, 5}).ok());
}

TEST(WheelCover, MalformedTicketsAndPoolSizesAreRejected)
{
    const std::vector<WheelTicket> malformed = {
        {0, 2, 3, 4, 5, 6}, // position 0
        {1, 2, 3, 4, 5, 9}, // beyond the pool of 8
        {2, 1, 3, 4, 5, 6}, // not ascending
        {1, 2, 3, 3, 5, 6}, // repeated position
    };
    for (const WheelTicket& ticket : malformed) {
        Wheel wheel = kEightNumbers;
        wheel.tickets.push_back(ticket);
        const WheelCoverCheck check = checkWheelCover(wheel);
        EXPECT_FALSE(check.ok());
        EXPECT_NE(check.fault.find("ticket 5"), std::string::npos) << check.fault;
    }
    for (int poolSize : {5, 65}) {
        EXPECT_FALSE(checkWheelCover({poolSize, {}}).fault.empty());
    }
    // A ticket of another size than the wheel's, and sizes and guarantees no wheel has.
    EXPECT_NE(checkWheelCover({8, {{1, 2, 3, 4, 5}}, 4, 6}).fault.find("ticket 1"), std::string::npos);
    EXPECT_FALSE(checkWheelCover({8, {}, 5, 5}).fault.empty());
    EXPECT_FALSE(checkWheelCover({8, {}, 1, 5}).fault.empty());
    EXPECT_FALSE(checkWheelCover({10, {}, 4, 8}).fault.empty());
    EXPECT_FALSE(checkWheelCover({6, {}, 4, 7}).fault.empty());
}

} // namespace
} // namespace kw::filtration
