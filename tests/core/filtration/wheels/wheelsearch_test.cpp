#include "core/filtration/wheels/wheelsearch.h"
#include "core/model/failure.h"

#include <gtest/gtest.h>

namespace kw::filtration {
namespace {

struct SearchCase {
    int poolSize;
    WheelSearchMethod method;
    std::size_t atMost; ///< a size the search reaches easily in these steps
    int guarantee = 5;
    int cycleLength = 0; ///< the rotation of the orbit search
    int cycleCount = 0;
    std::uint64_t steps = 20000;
    int freeTickets = 0; ///< tickets the rotation leaves alone
    int ticketSize = 6;
};

class WheelSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(WheelSearchTest, FindsASmallWheelThatKeepsThePromiseTheSameWayEachTime)
{
    const SearchCase c = GetParam();
    WheelSearchParams params;
    params.poolSize = c.poolSize;
    params.ticketSize = c.ticketSize;
    params.guarantee = c.guarantee;
    params.method = c.method;
    params.cycleLength = c.cycleLength;
    params.cycleCount = c.cycleCount;
    params.freeTickets = c.freeTickets;
    params.seed = 7;
    params.steps = c.steps;
    const WheelSearchResult result = searchWheel(params);
    EXPECT_EQ(result.wheel.guarantee, c.guarantee);
    EXPECT_EQ(result.wheel.ticketSize, c.ticketSize);
    EXPECT_TRUE(checkWheelCover(result.wheel).ok());
    EXPECT_LE(result.wheel.tickets.size(), c.atMost);
    EXPECT_LE(result.wheel.tickets.size(), result.prunedSize);
    EXPECT_LE(result.prunedSize, result.greedySize);
    EXPECT_TRUE(std::is_sorted(result.wheel.tickets.begin(), result.wheel.tickets.end()));

    EXPECT_EQ(searchWheel(params).wheel.tickets, result.wheel.tickets);
}

INSTANTIATE_TEST_SUITE_P(
    PoolSizes, WheelSearchTest,
    ::testing::Values(SearchCase{7, WheelSearchMethod::Exchange, 1},
                      SearchCase{9, WheelSearchMethod::Exchange, 7},
                      SearchCase{12, WheelSearchMethod::Exchange, 42},
                      SearchCase{9, WheelSearchMethod::Annealing, 8},
                      SearchCase{12, WheelSearchMethod::Annealing, 44},
                      SearchCase{10, WheelSearchMethod::Exchange, 3, 4, 0, 0, 500},
                      SearchCase{12, WheelSearchMethod::Annealing, 6, 4},
                      SearchCase{16, WheelSearchMethod::Annealing, 5, 3, 0, 0, 2000},
                      SearchCase{12, WheelSearchMethod::Orbits, 6, 4, 3, 4, 2000},
                      SearchCase{20, WheelSearchMethod::Orbits, 10, 3, 10, 2},
                      SearchCase{13, WheelSearchMethod::Orbits, 14, 4, 3, 4, 2000, 1},
                      SearchCase{16, WheelSearchMethod::Annealing, 3, 2, 0, 0, 2000},
                      SearchCase{10, WheelSearchMethod::Exchange, 14, 4, 0, 0, 20000, 0, 5},
                      SearchCase{12, WheelSearchMethod::Annealing, 6, 3, 0, 0, 2000, 0, 5},
                      SearchCase{14, WheelSearchMethod::Orbits, 14, 3, 7, 2, 2000, 0, 5},
                      SearchCase{10, WheelSearchMethod::Exchange, 8, 6, 0, 0, 20000, 0, 7},
                      SearchCase{12, WheelSearchMethod::Annealing, 6, 5, 0, 0, 2000, 0, 7},
                      SearchCase{14, WheelSearchMethod::Orbits, 6, 4, 7, 2, 2000, 0, 7}));

TEST(WheelSearch, WithoutStepsKeepsTheGreedyCoveringAndRefusesPoolsWithoutATable)
{
    WheelSearchParams params;
    params.poolSize = 15;
    const WheelSearchResult result = searchWheel(params);
    EXPECT_TRUE(checkWheelCover(result.wheel).ok());
    EXPECT_EQ(result.wheel.tickets.size(), result.prunedSize);
    EXPECT_EQ(result.steps, 0U);

    params.poolSize = 34;
    EXPECT_THROW(searchWheel(params), kw::Failure);
    // Five and seven numbers: pools of k + 1 to 30, guarantees below k.
    params.ticketSize = 7;
    params.poolSize = 7;
    EXPECT_THROW(searchWheel(params), kw::Failure);
    params.poolSize = 31;
    EXPECT_THROW(searchWheel(params), kw::Failure);
    params.poolSize = 15;
    params.guarantee = 7;
    EXPECT_THROW(searchWheel(params), kw::Failure);
    params.ticketSize = 4;
    params.guarantee = 3;
    EXPECT_THROW(searchWheel(params), kw::Failure);
    params.ticketSize = 6;
    params.poolSize = 15;
    params.guarantee = 6;
    EXPECT_THROW(searchWheel(params), kw::Failure);
    params.guarantee = 4;
    params.method = WheelSearchMethod::Orbits;
    params.cycleLength = 8;
    params.cycleCount = 2; // 16 positions in a pool of 15
    EXPECT_THROW(searchWheel(params), kw::Failure);
}

TEST(WheelSearch, GoesOnFromAGivenWheelAndRefusesOneThatBreaksThePromise)
{
    WheelSearchParams params;
    params.poolSize = 9;
    params.steps = 20000;
    // All 84 six-subsets: a wheel, if a wasteful one.
    for (std::uint8_t a = 1; a <= 9; ++a)
        for (std::uint8_t b = a + 1; b <= 9; ++b)
            for (std::uint8_t c = b + 1; c <= 9; ++c) {
                WheelTicket ticket;
                for (std::uint8_t p = 1; p <= 9; ++p) {
                    if (p != a && p != b && p != c) {
                        ticket.push_back(p);
                    }
                }
                params.start.push_back(ticket);
            }
    const WheelSearchResult result = searchWheel(params);
    EXPECT_EQ(result.greedySize, 84U);
    EXPECT_TRUE(checkWheelCover(result.wheel).ok());
    EXPECT_LE(result.wheel.tickets.size(), 7U);

    params.start.resize(3);
    EXPECT_THROW(searchWheel(params), kw::Failure);
}

} // namespace
} // namespace kw::filtration
