/*
 * Measures how many draws of a number pool a set of random tickets covers, and compares the table
 * with a direct count over the same tickets. The tickets reach the two counts by different ways:
 * as plain vectors, and as records that are written and committed before the measurement gets the
 * file. A second case marks one ticket by hand, so that the whole table can be worked out on
 * paper.
 */
#include "core/filtration/combinations/combinationwriter.h"
#include "core/filtration/coverage/resultcoverage.h"
#include "core/filtration/coverage/ticketcoverage.h"
#include "filtration/directcoverage.h"
#include "filtration/scratchfolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace kw::filtration {
namespace {

TEST(ShapeCoverage, DrawsOfFiveAndSevenNumbersAgreeWithADirectCount)
{
    std::mt19937 random(11);
    const struct {
        int k;
        std::vector<int> pool;
        std::size_t tickets;
        int ballCount;
    } cases[] = {
        {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 6, 12},
        {5, {3, 7, 11, 19, 24, 30, 38, 42, 45, 49, 55, 61, 66, 69}, 15, 69},
        {7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 8, 14},
        {7, {2, 5, 9, 13, 17, 21, 26, 30, 33, 38, 41, 44, 47, 50}, 20, 50},
        {5, {1, 2, 3, 4, 5, 6}, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pool.size());
        // Tickets are drawn from 1..ballCount and not from the pool, so one can hold numbers that
        // no draw of the pool has, such as 14 in the third case.
        std::vector<int> field(static_cast<std::size_t>(c.ballCount));
        std::iota(field.begin(), field.end(), 1);
        std::vector<std::vector<int>> tickets;
        for (std::size_t i = 0; i < c.tickets; ++i) {
            // The field stays shuffled from one ticket to the next; its first k places hold k
            // distinct numbers in any order.
            std::shuffle(field.begin(), field.end(), random);
            std::vector<int> ticket(field.begin(), field.begin() + c.k);
            std::sort(ticket.begin(), ticket.end());
            tickets.push_back(ticket);
        }
        test::ScratchFolder folder;
        const RecordLayout layout{c.k, c.ballCount, 0, 0};
        CombinationWriter writer(folder.file("tickets.tmp"), layout.size());
        for (const std::vector<int>& ticket : tickets) {
            Record record;
            for (const int n : ticket) {
                record.numbers.push_back(static_cast<std::uint8_t>(n));
            }
            writer.write(record);
        }
        writer.commit();
        const CoverageTable expected = test::directCoverage(c.pool, c.k, tickets);
        const CoverageTable table = measureCoverage({c.pool, folder.file("tickets.tmp"), layout});
        EXPECT_EQ(table.draws, expected.draws);
        EXPECT_EQ(table.covered, expected.covered);
        // One row for each match count from k down to 3: 3 rows for k = 5, 5 rows for k = 7.
        EXPECT_EQ(table.rowCount(), static_cast<std::size_t>(c.k - 2));
    }
}

TEST(ShapeCoverage, TheTableListsTheMatchesKDownToThree)
{
    TicketCoverage coverage({1, 2, 3, 4, 5, 6, 7, 8}, 7);
    const std::array<std::uint8_t, 7> ticket{1, 2, 3, 4, 5, 6, 7};
    // Eight numbers give C(8, 7) = 8 draws. Only 1..7 matches all seven; each other draw has 8 in
    // place of one ticket number and matches six. A row counts the draws with at least its
    // matches, hence 1 and then 8.
    coverage.mark(ticket);
    const CoverageTable table = coverage.count();
    EXPECT_EQ(table.draws, 8u);
    EXPECT_EQ(coverageCsv(table), "match,covered,draws,share\n"
                                  "7,1,8,0.125000\n"
                                  "6,8,8,1.000000\n"
                                  "5,8,8,1.000000\n"
                                  "4,8,8,1.000000\n"
                                  "3,8,8,1.000000\n");
    EXPECT_FALSE(checkCoveragePool({1, 2, 3, 4, 5, 6}, 7));
    EXPECT_EQ(checkCoveragePool({1, 2, 3, 4, 5, 6}, 7).message(),
              "Please select at least 7 numbers for the wheel coverage.");
    EXPECT_TRUE(checkCoveragePool({1, 2, 3, 4, 5, 6}, 5));
}

} // namespace
} // namespace kw::filtration
