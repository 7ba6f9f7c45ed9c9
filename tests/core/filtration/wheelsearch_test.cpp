#include "core/filtration/wheelsearch.h"

#include <gtest/gtest.h>

namespace kw::filtration {
namespace {

struct SearchCase {
    int poolSize;
    WheelSearchMethod method;
    std::size_t atMost; ///< a size the search reaches easily in these steps
};

class WheelSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(WheelSearchTest, FindsASmallWheelThatKeepsThePromiseTheSameWayEachTime)
{
    const SearchCase c = GetParam();
    WheelSearchParams params;
    params.poolSize = c.poolSize;
    params.method = c.method;
    params.seed = 7;
    params.steps = 20000;
    const WheelSearchResult result = searchWheel(params);
    EXPECT_TRUE(checkWheelCover(result.wheel).ok());
    EXPECT_LE(result.wheel.tickets.size(), c.atMost);
    EXPECT_LE(result.wheel.tickets.size(), result.prunedSize);
    EXPECT_LE(result.prunedSize, result.greedySize);
    EXPECT_TRUE(std::is_sorted(result.wheel.tickets.begin(), result.wheel.tickets.end()));

    EXPECT_EQ(searchWheel(params).wheel.tickets, result.wheel.tickets);
}

INSTANTIATE_TEST_SUITE_P(PoolSizes, WheelSearchTest,
                         ::testing::Values(SearchCase{7, WheelSearchMethod::Exchange, 1},
                                           SearchCase{9, WheelSearchMethod::Exchange, 7},
                                           SearchCase{12, WheelSearchMethod::Exchange, 42},
                                           SearchCase{9, WheelSearchMethod::Annealing, 8},
                                           SearchCase{12, WheelSearchMethod::Annealing, 44}));

TEST(WheelSearch, WithoutStepsKeepsTheGreedyCoveringAndRefusesPoolsWithoutATable)
{
    WheelSearchParams params;
    params.poolSize = 15;
    const WheelSearchResult result = searchWheel(params);
    EXPECT_TRUE(checkWheelCover(result.wheel).ok());
    EXPECT_EQ(result.wheel.tickets.size(), result.prunedSize);
    EXPECT_EQ(result.steps, 0U);

    params.poolSize = 34;
    EXPECT_THROW(searchWheel(params), std::invalid_argument);
}

} // namespace
} // namespace kw::filtration
