#include "core/filtration/design/balltables.h"
#include "filtration/design/directcount.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kw::filtration {
namespace {

struct TablesCase {
    const char* name;
    int poolSize;
    std::vector<int> keys;
    int guarantee;
};

void PrintTo(const TablesCase& c, std::ostream* os)
{
    *os << c.name;
}

class BallTablesTest : public ::testing::TestWithParam<TablesCase> {};

TEST_P(BallTablesTest, ListEveryTicketOfADrawAndEveryDrawOfATicketBall)
{
    const TablesCase& c = GetParam();
    DrawUniverse draws;
    draws.pool = test::numbersUpTo(c.poolSize);
    draws.keys = c.keys;
    const std::optional<UniverseIndex> universe = UniverseIndex::build(draws);
    ASSERT_TRUE(universe);
    const std::unique_ptr<BallTables> tables = BallTables::build(*universe, BallWalk(*universe, c.guarantee));
    ASSERT_TRUE(tables);
    ASSERT_EQ(tables->ticketCount(), subsetmasks::binomial(c.poolSize, 6));

    // Every few draws, the tickets holding the keys that share the guarantee's positions with it,
    // counted the direct way over every ticket of the pool.
    for (std::uint32_t draw = 0; draw < universe->size(); draw += 37) {
        const std::uint64_t drawBits = universe->draw(draw);
        std::vector<std::uint32_t> expected;
        for (std::uint64_t ticket = subsetmasks::lowest(6); ticket <= universe->poolBits();
             ticket = subsetmasks::next(ticket)) {
            if ((ticket & universe->keys()) == universe->keys() &&
                subsetmasks::bitCount(ticket & drawBits) >= c.guarantee) {
                expected.push_back(subsetmasks::rank(ticket));
            }
        }
        std::vector<std::uint32_t> listed;
        tables->withTicketsOf(draw, [&](auto ranks) { listed.assign(ranks.begin(), ranks.end()); });
        ASSERT_EQ(listed, expected) << "draw " << draw;
        for (const std::uint32_t rank : listed) {
            EXPECT_EQ(subsetmasks::bitCount(tables->mask(rank)), 6);
            EXPECT_EQ(subsetmasks::rank(tables->mask(rank)), rank);
            const std::span<const std::uint32_t> ball = tables->drawsOf(rank);
            EXPECT_TRUE(std::binary_search(ball.begin(), ball.end(), draw)) << "ticket " << rank;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pools, BallTablesTest,
                         ::testing::Values(TablesCase{"SixteenFourIfSix", 16, {}, 4},
                                           // More than 65,536 tickets: the ranks take 32 bits.
                                           TablesCase{"TwentyTwoTwoKeys", 22, {3, 11}, 4}),
                         [](const ::testing::TestParamInfo<TablesCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace kw::filtration
