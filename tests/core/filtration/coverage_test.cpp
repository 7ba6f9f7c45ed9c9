#include "core/filtration/coverage/coveragetable.h"
#include "core/filtration/coverage/resultcoverage.h"
#include "core/filtration/coverage/ticketcoverage.h"
#include "core/filtration/wheels/wheelfile.h"
#include "core/metrics/binomial.h"
#include "core/model/failure.h"
#include "filtration/directcoverage.h"
#include "filtration/scratchfolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace kw::filtration {
namespace {

std::vector<int> poolUpTo(int k)
{
    std::vector<int> pool(static_cast<std::size_t>(k));
    std::iota(pool.begin(), pool.end(), 1);
    return pool;
}

CoverageTable coverageOf(const std::vector<int>& pool, const std::vector<Combination>& tickets)
{
    TicketCoverage coverage(pool);
    coverage.mark(tickets);
    return coverage.count();
}

TEST(TicketCoverage, OneTicketOnAPoolOfSevenMatchesEveryDrawInFive)
{
    const CoverageTable table = coverageOf(poolUpTo(7), {{1, 2, 3, 4, 5, 6}});
    EXPECT_EQ(table.draws, 7U);
    EXPECT_EQ(table.covered, (std::array<std::uint64_t, 5>{1, 7, 7, 7, 0}));
    EXPECT_EQ(coverageCsv(table), "match,covered,draws,share\n"
                                  "6,1,7,0.142857\n"
                                  "5,7,7,1.000000\n"
                                  "4,7,7,1.000000\n"
                                  "3,7,7,1.000000\n");
}

TEST(CoverageTable, TheWindowShowsTheSharesInPercentAndNeverRoundsAShortfallAway)
{
    CoverageTable table;
    table.draws = 3'000'000;
    table.covered = {32'967, 2'999'999, 3'000'000, 1};
    const views::ViewTable view = coverageView(table);
    ASSERT_EQ(view.rowCount(), 4);
    EXPECT_EQ(view.cell(0, 3).text, "1.10%");
    EXPECT_EQ(view.cell(1, 3).text, ">99.99%");
    EXPECT_EQ(view.cell(2, 3).text, "100.00%");
    EXPECT_EQ(view.cell(3, 3).text, "<0.01%");
    EXPECT_EQ(view.cell(0, 1).text, "32967");
    // The command line's table keeps its fractions.
    EXPECT_NE(coverageCsv(table).find("6,32967,3000000,0.010989\n"), std::string::npos);
    table.draws = 0;
    table.covered = {};
    EXPECT_EQ(coverageView(table).cell(0, 3).text, "0.00%");
}

TEST(TicketCoverage, TheFiveIfSixWheelOfTenMatchesEveryDrawInFive)
{
    const std::vector<int> pool{3, 7, 11, 19, 24, 30, 38, 42, 45, 49};
    const Expected<Wheel> read =
        readWheelFile(std::filesystem::path(KW_SOURCE_DIR) / "data" / "wheels" / "1065.txt", 10);
    ASSERT_TRUE(read) << read.message();
    std::vector<Combination> tickets;
    for (const WheelTicket& positions : read->tickets) {
        Combination ticket{};
        std::transform(positions.begin(), positions.end(), ticket.begin(),
                       [&pool](std::uint8_t p) { return static_cast<std::uint8_t>(pool[p - 1U]); });
        tickets.push_back(ticket);
    }
    const CoverageTable table = coverageOf(pool, tickets);
    EXPECT_EQ(table.draws, 210U);
    EXPECT_EQ(table.covered[0], tickets.size());
    EXPECT_EQ(table.share(1), 1.0);
    EXPECT_EQ(table.share(2), 1.0);
    EXPECT_EQ(table.share(3), 1.0);
}

TEST(TicketCoverage, SetsWithHolesAgreeWithADirectCount)
{
    struct Case {
        std::vector<int> pool;
        std::size_t tickets;
        int ballCount; ///< tickets are drawn from 1..ballCount, so some numbers lie outside the pool
    };
    const Case cases[] = {
        {poolUpTo(8), 2, 8},
        {poolUpTo(12), 5, 12},
        {{2, 5, 9, 13, 17, 21, 26, 30, 33, 38, 41, 44, 47, 49}, 12, 49},
        {poolUpTo(18), 40, 20},
        {poolUpTo(20), 3, 20},
    };
    std::mt19937 random(5);
    for (const Case& c : cases) {
        std::vector<Combination> tickets;
        std::vector<int> field = poolUpTo(c.ballCount);
        for (std::size_t i = 0; i < c.tickets; ++i) {
            std::shuffle(field.begin(), field.end(), random);
            Combination ticket{};
            std::copy_n(field.begin(), 6, ticket.begin());
            std::sort(ticket.begin(), ticket.end());
            tickets.push_back(ticket);
        }
        tickets.push_back(tickets.front()); // a repeated ticket counts once
        const CoverageTable expected = test::directCoverage(c.pool, 6, tickets);
        const CoverageTable table = coverageOf(c.pool, tickets);
        EXPECT_EQ(table.draws, expected.draws);
        EXPECT_EQ(table.covered, expected.covered) << "pool of " << c.pool.size();
        EXPECT_TRUE(std::any_of(table.covered.begin(), table.covered.end(), [&](std::uint64_t covered) {
            return covered > 0 && covered < table.draws;
        })) << "the case should leave a hole";
    }
    EXPECT_EQ(coverageOf(poolUpTo(9), {}).covered, (std::array<std::uint64_t, 5>{}));
}

TEST(TicketCoverage, APoolOfSixtyCountsTheBallsOfOneTicket)
{
    // One ticket inside the pool, one with only two numbers in it (which matches nothing).
    const CoverageTable table = coverageOf(poolUpTo(60), {{4, 8, 15, 16, 23, 42}, {1, 2, 61, 62, 63, 64}});
    const auto c = [](int n, int k) { return static_cast<std::uint64_t>(metrics::binomial(n, k)); };
    EXPECT_EQ(table.draws, 50'063'860U);
    EXPECT_EQ(table.covered[0], 1U);
    EXPECT_EQ(table.covered[1], 1 + c(6, 5) * c(54, 1));
    EXPECT_EQ(table.covered[2], table.covered[1] + c(6, 4) * c(54, 2));
    EXPECT_EQ(table.covered[3], table.covered[2] + c(6, 3) * c(54, 3));
}

TEST(TicketCoverage, RefusesPoolsItCannotMeasure)
{
    EXPECT_FALSE(checkCoveragePool(poolUpTo(5)));
    EXPECT_TRUE(checkCoveragePool(poolUpTo(6)));
    EXPECT_THROW(TicketCoverage(poolUpTo(5)), kw::Failure);
    EXPECT_THROW(TicketCoverage({1, 2, 3, 5, 4, 6}), kw::Failure);
    EXPECT_THROW(TicketCoverage({1, 2, 3, 4, 5, 61}), kw::Failure);
}

TEST(ResultCoverage, ReadsTheCombinationFileAndReportsProgress)
{
    const test::ScratchFolder folder;
    const std::vector<Combination> tickets{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {4, 5, 6, 7, 8, 9}};
    test::writeRecords(folder.file("result.tmp"), tickets);
    std::vector<int> percents;
    const CoverageTable table = measureCoverage({poolUpTo(9), folder.file("result.tmp")},
                                                [&](int percent) { percents.push_back(percent); });
    EXPECT_EQ(table.covered, test::directCoverage(poolUpTo(9), 6, tickets).covered);
    // The three tickets are the "4 if 6" wheel of 9 numbers.
    EXPECT_EQ(table.covered[2], 84U);
    ASSERT_FALSE(percents.empty());
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.back(), kLastWorkPercent);

    EXPECT_THROW(measureCoverage({poolUpTo(9), folder.file("missing.tmp")}), kw::Failure);
    EXPECT_THROW(measureCoverage({poolUpTo(5), folder.file("result.tmp")}), kw::Failure);
}

} // namespace
} // namespace kw::filtration
