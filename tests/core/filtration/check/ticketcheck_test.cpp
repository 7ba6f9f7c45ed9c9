#include "core/filtration/check/checkreport.h"
#include "core/filtration/check/ticketcheck.h"
#include "core/model/failure.h"
#include "cpu/bothpaths.h"
#include "filtration/scratchfolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <string>

namespace kw::filtration {
namespace {

TEST(TicketCheckTest, CountsTheMatchesOfEveryTicketWithEachDraw)
{
    test::ScratchFolder folder;
    test::writeRecords(
        folder.file("tickets.tmp"),
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 10, 11, 12}, {20, 21, 22, 23, 24, 25}});
    const DrawList draws{{"2024-01-03", {1, 2, 3, 4, 5, 6}}, {"2024-01-06", {1, 2, 3, 10, 11, 40}}};
    const TicketCheck check = checkTickets(folder.file("tickets.tmp"), 49, draws);

    EXPECT_EQ(check.tickets, 4u);
    EXPECT_EQ(check.draws[0].hits, (std::array<std::uint64_t, 8>{1, 0, 0, 1, 0, 1, 1, 0}));
    EXPECT_EQ(check.draws[0].bestTicket, 1u);
    EXPECT_EQ(check.draws[0].bestHits, 6);
    EXPECT_EQ(check.draws[1].hits, (std::array<std::uint64_t, 8>{1, 0, 0, 2, 0, 1, 0, 0}));
    EXPECT_EQ(check.draws[1].bestTicket, 3u);
    EXPECT_EQ(check.draws[1].bestNumbers, Record::of({1, 2, 3, 10, 11, 12}));
    EXPECT_EQ(checkCsv(check), "date,numbers,match6,match5,match4,match3\n"
                               "2024-01-03,01 02 03 04 05 06,1,1,0,1\n"
                               "2024-01-06,01 02 03 10 11 40,0,1,0,2\n"
                               "total,,1,2,0,3\n");

    const views::ViewTable table = checkTable(check);
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.cell(1, 6).text, "3");
    EXPECT_EQ(table.cell(2, 0).text, "Total");
    EXPECT_EQ(table.cell(2, 5).text, "3");
}

TEST(TicketCheckTest, ManyThreadsAgreeWithOneAndTheBestTicketIsTheFirst)
{
    test::ScratchFolder folder;
    std::mt19937 random(3);
    std::vector<Combination> tickets;
    for (int i = 0; i < 300000; ++i) {
        Combination c{};
        std::vector<std::uint8_t> numbers(49);
        std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
        std::shuffle(numbers.begin(), numbers.end(), random);
        std::copy_n(numbers.begin(), 6, c.begin());
        std::sort(c.begin(), c.end());
        tickets.push_back(c);
    }
    const Combination winner = tickets[250000];
    tickets[280000] = winner; // a later copy does not take the place of the first
    test::writeRecords(folder.file("tickets.tmp"), tickets);
    const DrawList draws{{"2024-01-03", winner}, {"2024-01-06", tickets[7]}};

    const TicketCheck one = checkTickets(folder.file("tickets.tmp"), 49, draws, {}, 1);
    const TicketCheck many = checkTickets(folder.file("tickets.tmp"), 49, draws, {}, 8);
    EXPECT_EQ(checkCsv(one), checkCsv(many));
    EXPECT_EQ(many.draws[0].bestTicket, 250001u);
    EXPECT_EQ(many.draws[1].bestTicket, 8u);
    std::uint64_t all = 0;
    for (const std::uint64_t h : many.draws[0].hits) {
        all += h;
    }
    EXPECT_EQ(all, tickets.size());
}

TEST(TicketCheckTest, BothCountsOfSharedNumbersAgreeWithAPlainCount)
{
    test::ScratchFolder folder;
    std::mt19937 random(11);
    std::vector<Combination> tickets;
    for (int i = 0; i < 20000; ++i) {
        std::vector<std::uint8_t> numbers(60);
        std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
        std::shuffle(numbers.begin(), numbers.end(), random);
        Combination c{};
        std::copy_n(numbers.begin(), 6, c.begin());
        std::sort(c.begin(), c.end());
        tickets.push_back(c);
    }
    test::writeRecords(folder.file("tickets.tmp"), tickets);
    DrawList draws;
    for (std::size_t d = 0; d < 40; ++d) {
        draws.push_back({"2024-01-" + std::to_string(10 + d), tickets[d * 499]});
    }
    // The plain count: every ticket's numbers looked up one by one.
    std::vector<std::array<std::uint64_t, 8>> expected(draws.size());
    for (std::size_t d = 0; d < draws.size(); ++d) {
        for (const Combination& ticket : tickets) {
            const auto shared = std::count_if(ticket.begin(), ticket.end(), [&](std::uint8_t n) {
                return std::find(draws[d].numbers.begin(), draws[d].numbers.end(), n) !=
                       draws[d].numbers.end();
            });
            ++expected[d][static_cast<std::size_t>(shared)];
        }
    }
    cpu::test::onBothPaths([&] {
        const TicketCheck check = checkTickets(folder.file("tickets.tmp"), 60, draws, {}, 4);
        ASSERT_EQ(check.draws.size(), draws.size());
        for (std::size_t d = 0; d < draws.size(); ++d) {
            EXPECT_EQ(check.draws[d].hits, expected[d]) << d;
            EXPECT_EQ(check.draws[d].bestHits, 6) << d;
            EXPECT_EQ(check.draws[d].bestTicket, d * 499 + 1) << d;
        }
    });
}

TEST(TicketCheckTest, AnEmptyResultMatchesNothing)
{
    test::ScratchFolder folder;
    test::writeRecords(folder.file("none.tmp"), {});
    const TicketCheck check = checkTickets(folder.file("none.tmp"), 49, {{"2024-01-03", {1, 2, 3, 4, 5, 6}}});
    EXPECT_EQ(check.total(3), 0u);
    EXPECT_TRUE(checkTable(check).cell(0, 6).text.empty());
    EXPECT_THROW(checkTickets(folder.file("missing.tmp"), 49, {}), kw::Failure);
}

} // namespace
} // namespace kw::filtration
