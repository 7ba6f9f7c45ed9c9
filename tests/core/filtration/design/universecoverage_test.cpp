#include "core/filtration/coverage/ticketcoverage.h"
#include "core/filtration/design/universecoverage.h"
#include "core/filtration/filters/filtersettings.h"
#include "core/model/failure.h"
#include "filtration/design/directcount.h"

#include <gtest/gtest.h>
#include <random>

namespace kw::filtration {
namespace {

using test::oddCount;

const std::vector<int> kPool{3, 4, 8, 13, 17, 21, 26, 29, 30, 36, 41};

/// Tickets of `size` random numbers of 1..45: some lie in the pool, some only partly.
std::vector<MainNumbers> randomTickets(std::size_t count, unsigned seed, std::size_t size = 6)
{
    std::mt19937 random(seed);
    std::vector<int> numbers = test::numbersUpTo(45);
    // Mostly pool numbers, so that every match count occurs.
    numbers.insert(numbers.end(), kPool.begin(), kPool.end());
    numbers.insert(numbers.end(), kPool.begin(), kPool.end());
    std::vector<MainNumbers> tickets;
    while (tickets.size() < count) {
        std::shuffle(numbers.begin(), numbers.end(), random);
        std::vector<std::uint8_t> ticket;
        for (auto n = numbers.begin(); ticket.size() < size; ++n) {
            if (std::find(ticket.begin(), ticket.end(), *n) == ticket.end()) {
                ticket.push_back(static_cast<std::uint8_t>(*n));
            }
        }
        std::sort(ticket.begin(), ticket.end());
        MainNumbers sorted;
        for (const std::uint8_t n : ticket) {
            sorted.push_back(n);
        }
        tickets.push_back(sorted);
    }
    return tickets;
}

struct UniverseCase {
    std::string name;
    std::vector<int> keys;
    bool oddCountThreeOrFour = false;
};

class UniverseCoverageTest : public ::testing::TestWithParam<UniverseCase> {};

TEST_P(UniverseCoverageTest, TheUncoveredDrawsAndTheTableAreThoseOfADirectCount)
{
    const UniverseCase& c = GetParam();
    DrawUniverse universe;
    universe.pool = kPool;
    universe.keys = c.keys;
    std::function<bool(const MainNumbers&)> rule;
    if (c.oddCountThreeOrFour) {
        FilterOptions options;
        options[rowOfMetric(FilterMetric::OddCount)] = {.on = true, .text = "3,4"};
        universe.filter = UniverseFilter{filterSettingsOf(options).value(), 45, {}};
        rule = [](const MainNumbers& draw) { return oddCount(draw) == 3 || oddCount(draw) == 4; };
    }
    const std::vector<MainNumbers> draws = test::universeOf(kPool, c.keys, rule);
    const std::vector<MainNumbers> tickets = randomTickets(9, 5);
    UniverseCoverage coverage(universe);
    coverage.mark(tickets);

    const CoverageTable table = coverage.count();
    EXPECT_EQ(table.draws, draws.size());
    for (int match = 3; match <= 6; ++match) {
        std::vector<MainNumbers> listed;
        const std::uint64_t count =
            coverage.forEachUncovered(match, [&](const MainNumbers& draw) { listed.push_back(draw); });
        const std::vector<MainNumbers> expected = test::uncoveredOf(draws, tickets, match);
        EXPECT_EQ(listed, expected) << "match " << match;
        EXPECT_EQ(count, expected.size());
        EXPECT_EQ(coverage.forEachUncovered(match), expected.size());
        EXPECT_EQ(table.covered[static_cast<std::size_t>(6 - match)], draws.size() - expected.size());
    }
    // Not a trivial case: some draws are covered at each match, some not.
    EXPECT_GT(table.covered[3], 0U);
    EXPECT_LT(table.covered[0], table.draws);
}

INSTANTIATE_TEST_SUITE_P(
    Universes, UniverseCoverageTest,
    ::testing::Values(UniverseCase{"EveryDraw", {}, false}, UniverseCase{"OneKey", {13}, false},
                      UniverseCase{"TwoKeys", {4, 30}, false}, UniverseCase{"OddCount", {}, true},
                      UniverseCase{"KeyAndOddCount", {21}, true}),
    [](const ::testing::TestParamInfo<UniverseCase>& param) { return param.param.name; });

struct ShapeCase {
    std::string name;
    int mainCount;
    std::vector<int> keys;
};

class ShapeCoverageTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeCoverageTest, DrawsAndTicketsOfFiveOrSevenNumbersCountAsADirectCount)
{
    const ShapeCase& c = GetParam();
    const auto k = static_cast<std::size_t>(c.mainCount);
    DrawUniverse universe;
    universe.pool = kPool;
    universe.keys = c.keys;
    universe.mainCount = c.mainCount;
    const std::vector<MainNumbers> draws = test::universeOf(kPool, c.keys, {}, c.mainCount);
    const std::vector<MainNumbers> tickets = randomTickets(7, 11, k);
    UniverseCoverage coverage(universe);
    coverage.mark(tickets);

    const CoverageTable table = coverage.count();
    EXPECT_EQ(table.draws, draws.size());
    ASSERT_EQ(table.rowCount(), k - 2);
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        const int match = table.match(row);
        std::vector<MainNumbers> listed;
        coverage.forEachUncovered(match, [&](const MainNumbers& draw) { listed.push_back(draw); });
        const std::vector<MainNumbers> expected = test::uncoveredOf(draws, tickets, match);
        EXPECT_EQ(listed, expected) << "match " << match;
        EXPECT_EQ(table.covered[row], draws.size() - expected.size()) << "match " << match;
    }
    EXPECT_GT(table.covered[table.rowCount() - 1], 0U);
    EXPECT_LT(table.covered[0], table.draws);
    EXPECT_THROW(coverage.forEachUncovered(c.mainCount + 1), kw::Failure);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeCoverageTest,
                         ::testing::Values(ShapeCase{"FiveEveryDraw", 5, {}},
                                           ShapeCase{"FiveOneKey", 5, {17}},
                                           ShapeCase{"SevenEveryDraw", 7, {}},
                                           ShapeCase{"SevenTwoKeys", 7, {3, 41}}),
                         [](const ::testing::TestParamInfo<ShapeCase>& param) { return param.param.name; });

TEST(UniverseCoverage, OverEveryDrawItCountsAsTheWheelCoverageDoes)
{
    const std::vector<MainNumbers> tickets = randomTickets(14, 9);
    DrawUniverse universe;
    universe.pool = kPool;
    UniverseCoverage coverage(universe);
    coverage.mark(tickets);
    TicketCoverage wheelCoverage(kPool);
    for (const MainNumbers& ticket : tickets) {
        Combination six{};
        std::copy(ticket.begin(), ticket.end(), six.begin());
        wheelCoverage.mark(six);
    }
    const CoverageTable expected = wheelCoverage.count();
    const CoverageTable table = coverage.count();
    EXPECT_EQ(table.draws, expected.draws);
    EXPECT_EQ(table.covered, expected.covered);
}

TEST(UniverseCoverage, RefusesUniversesItCannotSetUp)
{
    DrawUniverse universe;
    universe.pool = kPool;
    universe.keys = {5}; // not in the pool
    EXPECT_FALSE(checkDrawUniverse(universe));
    EXPECT_THROW(UniverseCoverage{universe}, kw::Failure);
    universe.keys = {};
    UniverseCoverage coverage(universe);
    EXPECT_THROW(coverage.forEachUncovered(2), kw::Failure);
    EXPECT_THROW(coverage.forEachUncovered(7), kw::Failure);
}

} // namespace
} // namespace kw::filtration
