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
}

} // namespace
} // namespace kw::filtration
