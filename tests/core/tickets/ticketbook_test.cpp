#include "core/tickets/arrivednews.h"
#include "core/tickets/ticketbook.h"
#include "core/tickets/ticketbookcolumns.h"
#include "core/tickets/ticketreport.h"
#include "core/tickets/ticketrules.h"
#include "core/tickets/ticketviews.h"

#include <gtest/gtest.h>

namespace kw::tickets {
namespace {

// The newest three draws of Lotto 6/49 as the seed holds them.
const DrawList kDraws{{"2024-10-26", {7, 16, 19, 25, 28, 29}, {15}},
                      {"2024-10-30", {4, 9, 14, 17, 30, 44}, {3}},
                      {"2024-11-02", {7, 13, 37, 42, 46, 47}, {48}}};

/// A set of tickets of a six-number game.
TicketSet setOf(const char* firstDate, int drawCount, const std::vector<Combination>& tickets,
                long long id = 0)
{
    TicketSet set;
    set.id = id;
    set.firstDate = firstDate;
    set.drawCount = drawCount;
    for (const Combination& ticket : tickets) {
        set.tickets.push_back({ticket});
    }
    return set;
}

std::vector<std::string> rowDates(const TicketBook& book)
{
    std::vector<std::string> dates;
    for (const DrawTickets& row : book.draws) {
        dates.push_back(row.draw.date + "/" + std::to_string(row.draw.round) + ":" +
                        std::to_string(row.tickets));
    }
    return dates;
}

TEST(TicketBookTest, ASetPlaysTheFirstDrawsOnOrAfterItsDateAndWaitsForTheRest)
{
    const Combination ticket{1, 2, 3, 4, 5, 6};
    const std::vector<TicketSet> sets{
        setOf("2024-10-27", 2, {ticket, ticket}, 1), // the two draws after a day without one
        setOf("2024-10-26", 1, {ticket}, 2),         // its own date
        setOf("2024-11-01", 3, {ticket}, 3),         // the newest draw, then two to come
    };
    const TicketBook book = scoreTickets(sets, kDraws, {});

    EXPECT_EQ(rowDates(book),
              (std::vector<std::string>{"2024-10-26/1:1", "2024-10-30/1:2", "2024-11-02/1:3"}));
    EXPECT_EQ(book.waitingPlays, 2u);
    ASSERT_EQ(book.sets.size(), 3u);
    EXPECT_EQ(book.sets[0].drawsStored, 2);
    EXPECT_EQ(book.sets[2].drawsStored, 1);
    EXPECT_EQ(book.sets[2].id, 3);
}

TEST(TicketBookTest, TicketsWaitingForADrawAreScoredOnceItIsStored)
{
    const std::vector<TicketSet> sets{
        setOf("2024-11-03", 2, {{5, 8, 11, 20, 33, 41}, {5, 8, 11, 20, 40, 49}})};
    const TicketBook before = scoreTickets(sets, kDraws, {});
    EXPECT_TRUE(before.draws.empty());
    EXPECT_EQ(before.waitingPlays, 4u);

    DrawList later = kDraws;
    later.push_back({"2024-11-06", {5, 8, 11, 20, 33, 45}, {41}});
    const TicketBook after = scoreTickets(sets, later, {});
    ASSERT_EQ(after.draws.size(), 1u);
    EXPECT_EQ(after.draws[0].draw.date, "2024-11-06");
    EXPECT_EQ(after.draws[0].hits, (std::vector<std::uint64_t>{0, 1, 0, 1, 0}));
    EXPECT_EQ(after.waitingPlays, 2u);

    // What the window says of the draws that came: the one just stored, then two more at once.
    PrizeTable prizes;
    prizes.setPrize("match4", 8'550);
    EXPECT_EQ(newsOfPlayedDraws(newlyPlayedDraws(before, scoreTickets(sets, later, prizes))),
              "My Tickets: 2 tickets on 2024-11-06 won 85.50 (best: 5 numbers + bonus)");
    EXPECT_EQ(newsOfPlayedDraws(newlyPlayedDraws(after, after)), "");
    later.push_back({"2024-11-09", {1, 2, 3, 4, 5, 6}, {7}});
    const std::vector<TicketSet> more{sets[0], setOf("2024-11-09", 1, {{1, 2, 3, 10, 11, 12}})};
    EXPECT_EQ(newsOfPlayedDraws(newlyPlayedDraws(before, scoreTickets(more, later, {}))),
              "My Tickets: 2 draws played, 5 tickets, won 0.00 (best: 5 numbers + bonus)");
}

TEST(TicketBookTest, EachDrawOfADateWithTwoIsADrawOfItsOwn)
{
    const DrawList draws{{"2026-06-10", {1, 2, 3, 4, 5, 6}, {7}, {}, 1},
                         {"2026-06-10", {11, 12, 13, 14, 15, 16}, {17}, {}, 2},
                         {"2026-06-13", {21, 22, 23, 24, 25, 26}, {27}, {}, 1}};
    const TicketBook book = scoreTickets({setOf("2026-06-10", 2, {{1, 2, 3, 14, 15, 16}})}, draws, {});
    EXPECT_EQ(rowDates(book), (std::vector<std::string>{"2026-06-10/1:1", "2026-06-10/2:1"}));
    EXPECT_EQ(book.total().hitsOf(*book.prizes.tierNamed("match3")), 2u);
    EXPECT_EQ(book.waitingPlays, 0u);
}

TEST(TicketBookTest, TotalsBalanceAndTheReportCountEveryTicketInItsBestTier)
{
    PrizeTable prizes;
    prizes.price = 200;
    prizes.setPrize("match6", 100'000'000);
    prizes.setPrize("match5b", 5'000'000);
    prizes.setPrize("match4", 5'000);
    prizes.setPrize("match3", 1'000);
    // Against 2024-10-30 (04 09 14 17 30 44, bonus 03): one ticket in each tier and one in none.
    const TicketSet played = setOf("2024-10-30", 2,
                                   {{4, 9, 14, 17, 30, 44},
                                    {3, 4, 9, 14, 17, 30},
                                    {4, 9, 14, 17, 30, 45},
                                    {4, 9, 14, 17, 20, 21},
                                    {4, 9, 14, 20, 21, 22},
                                    {1, 2, 5, 6, 8, 10}});
    // Against 2024-11-02 (07 13 37 42 46 47) the same tickets hit nothing; one more ticket hits three.
    const TicketSet more = setOf("2024-11-01", 1, {{1, 2, 3, 7, 13, 37}});
    const TicketBook book = scoreTickets({played, more}, kDraws, prizes);

    EXPECT_EQ(ticketReportCsv(book), "date,numbers,tickets,cost,match6,match5b,match5,match4,match3,won\n"
                                     "2024-10-30,04 09 14 17 30 44,6,12.00,1,1,1,1,1,1050060.00\n"
                                     "2024-11-02,07 13 37 42 46 47,7,14.00,0,0,0,0,1,10.00\n"
                                     "total,,13,26.00,1,1,1,1,2,1050070.00\n"
                                     "balance,,,1050044.00\n");
    // No prize is set for five numbers, which a ticket hit: the won total is a lower bound.
    EXPECT_EQ(book.unpricedTiersHit(), *tiersNamed("match5"));
    EXPECT_EQ(tierList(*tiersNamed("match5b match5 match3")), "match5b, match5 and match3");

    const TicketBook lastDrawOnly = scoreTickets({played, more}, kDraws, prizes, "2024-11-01", "2024-11-30");
    EXPECT_EQ(ticketReportCsv(lastDrawOnly),
              "date,numbers,tickets,cost,match6,match5b,match5,match4,match3,won\n"
              "2024-11-02,07 13 37 42 46 47,7,14.00,0,0,0,0,1,10.00\n"
              "total,,7,14.00,0,0,0,0,1,10.00\n"
              "balance,,,-4.00\n");
    EXPECT_EQ(lastDrawOnly.sets[0].won, 105'006'000); // a set's standing counts all its draws
}

TEST(TicketBookTest, TheReportAndTheGridHaveAColumnForEachTierOfTheGamesListInTheOperatorsOrder)
{
    // Powerball of 2026-08-03 and 2026-08-05, at its fixed prizes and price.
    const DrawList draws{{"2026-08-03", {8, 30, 41, 48, 54}, {}, {4}},
                         {"2026-08-05", {14, 20, 59, 60, 61}, {}, {25}}};
    PrizeTable prizes("powerball");
    prizes.price = 200;
    prizes.setPrize("m4s0", 10'000);
    prizes.setPrize("m0s1", 400);
    TicketSet set;
    set.firstDate = "2026-08-03";
    set.drawCount = 2;
    set.tickets = {{{1, 14, 20, 59, 60}, {4}}, {{1, 2, 3, 5, 6}, {25}}};
    const TicketBook book = scoreTickets({set}, draws, prizes);

    EXPECT_EQ(ticketReportCsv(book),
              "date,numbers,tickets,cost,m5s1,m5s0,m4s1,m4s0,m3s1,m3s0,m2s1,m1s1,m0s1,won\n"
              "2026-08-03,08 30 41 48 54 + 04,2,4.00,0,0,0,0,0,0,0,0,1,4.00\n"
              "2026-08-05,14 20 59 60 61 + 25,2,4.00,0,0,0,1,0,0,0,0,1,104.00\n"
              "total,,4,8.00,0,0,0,1,0,0,0,0,2,108.00\n"
              "balance,,,100.00\n");
    const views::ViewTable grid = ticketBookTable(book);
    std::vector<std::string> headings;
    for (int column = 0; column < grid.columnCount(); ++column) {
        headings.push_back(grid.column(column).heading);
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Date", "Numbers", "Tickets", "Cost", "Best", "5+1", "5+0",
                                                  "4+1", "4+0", "3+1", "3+0", "2+1", "1+1", "0+1", "Won"}));
    EXPECT_EQ(grid.cell(0, 4).text, "4+0"); // the best tier of 2026-08-05
    // The numbers and the second drum's are longer than six numbers, and their column wider.
    EXPECT_GT(grid.column(1).width, ticketBookTable(scoreTickets({}, kDraws, {})).column(1).width);
    EXPECT_EQ(newsOfPlayedDraws(newlyPlayedDraws(scoreTickets({set}, {draws[0]}, prizes), book)),
              "My Tickets: 2 tickets on 2026-08-05 won 104.00 (best: 4 numbers, none of the second drum)");
}

TEST(TicketBookTest, AnEmptyBookReportsZeros)
{
    EXPECT_EQ(ticketReportCsv(scoreTickets({}, kDraws, {})),
              "date,numbers,tickets,cost,match6,match5b,match5,match4,match3,won\n"
              "total,,0,0.00,0,0,0,0,0,0.00\n"
              "balance,,,0.00\n");
    EXPECT_EQ(ticketReportCsv(scoreTickets({}, kDraws, PrizeTable("megasena"))),
              "date,numbers,tickets,cost,m6,m5,m4,won\n"
              "total,,0,0.00,0,0,0,0.00\n"
              "balance,,,0.00\n");
}

TEST(TicketBookTest, TheGridRunsNewestFirstAndTheChartCarriesTheRunningBalance)
{
    PrizeTable prizes;
    prizes.price = 300;
    prizes.setPrize("match3", 1'000);
    const TicketBook book = scoreTickets({setOf("2024-10-26", 3, {{4, 9, 14, 20, 21, 22}})}, kDraws, prizes);

    const views::ViewTable grid = ticketBookTable(book);
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.cell(0, 0).text, "2024-11-02");
    EXPECT_EQ(grid.cell(1, 4).text, "3"); // the best tier of 2024-10-30
    EXPECT_EQ(grid.cell(3, 0).text, "Total");
    EXPECT_EQ(grid.cell(3, 3).text, "9.00");
    EXPECT_EQ(grid.cell(3, 10).text, "10.00");
    // Behind each count and amount its value, an amount in units.
    const BookColumns layout(book.prizes.tiers);
    EXPECT_EQ(grid.cell(3, layout.indexOf(BookField::Cost)).value, 9.0);
    EXPECT_EQ(grid.cell(1, layout.hitsColumn(*prizes.tierNamed("match3"))).value, 1.0);
    EXPECT_FALSE(grid.cell(0, layout.indexOf(BookField::Numbers)).value);

    // The report writes the grid's cells, oldest first, but for the best tier.
    const std::string report = ticketReportCsv(book);
    for (int row = 0; row < 3; ++row) {
        std::string line;
        for (int column = 0; column < layout.count(); ++column) {
            if (layout.field(column) != BookField::Best)
                line += (line.empty() ? "" : ",") + grid.cell(2 - row, column).text;
        }
        EXPECT_NE(report.find(line + "\n"), std::string::npos) << line;
    }

    const views::ViewTable sets = ticketSetsTable(book);
    ASSERT_EQ(sets.rowCount(), 1);
    EXPECT_EQ(sets.cell(0, 0).text, "2024-10-26");
    EXPECT_EQ(sets.cell(0, 2).value, 1.0);
    EXPECT_EQ(sets.cell(0, 5).text, "9.00");

    const views::ChartSpec chart = balanceChart(book, "Lotto 6/49");
    ASSERT_EQ(chart.series.size(), 1u);
    const std::vector<views::ChartPoint>& points = chart.series[0].points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_DOUBLE_EQ(points[0].y, -3);
    EXPECT_DOUBLE_EQ(points[1].y, 4);
    EXPECT_DOUBLE_EQ(points[2].y, 1);
    EXPECT_EQ(points[1].label, "2024-10-30");
    ASSERT_TRUE(chart.leftAxis);
    EXPECT_LT(chart.leftAxis->min, -3);
    EXPECT_GT(chart.leftAxis->max, 4);
}

TEST(TicketBookTest, GivenWhatATicketWinsOnAverageTheGridSaysWhatEachRowWasExpectedToWin)
{
    const TicketBook book =
        scoreTickets({setOf("2024-10-26", 3, {{4, 9, 14, 20, 21, 22}, {1, 2, 3, 4, 5, 6}}),
                      setOf("2024-10-30", 1, {{1, 2, 3, 4, 5, 7}})},
                     kDraws, {});
    const views::ViewTable plain = ticketBookTable(book);
    const views::ViewTable grid = ticketBookTable(book, 0.125);
    ASSERT_EQ(grid.columnCount(), plain.columnCount() + 1);
    const int expected = plain.columnCount();
    EXPECT_EQ(grid.column(expected).heading, "Expected");
    // Newest first: two tickets on 2024-11-02, three on 2024-10-30, two on 2024-10-26; seven in all.
    const std::vector<std::string> texts{"0.25", "0.38", "0.25", "0.88"};
    for (int row = 0; row < grid.rowCount(); ++row) {
        EXPECT_EQ(grid.cell(row, expected).text, texts[std::size_t(row)]) << row;
        for (int column = 0; column < plain.columnCount(); ++column)
            EXPECT_EQ(grid.cell(row, column).text, plain.cell(row, column).text);
    }
    EXPECT_DOUBLE_EQ(*grid.cell(3, expected).value, 0.875);
    EXPECT_TRUE(grid.cell(3, expected).bold);
}

} // namespace
} // namespace kw::tickets

namespace kw::tickets {
namespace {

constexpr Cents kMostPrice = 99'999'999'999'999; // 999999999999.99, the largest amount written with decimals

PrizeTable pricedAt(Cents amount)
{
    PrizeTable prizes;
    prizes.price = amount;
    prizes.setPrize("match6", amount);
    return prizes;
}

std::vector<TicketSet> setsOf(std::size_t count, std::size_t tickets, int drawCount = 1)
{
    return std::vector<TicketSet>(
        count, setOf("2024-11-02", drawCount, std::vector<Combination>(tickets, {7, 13, 37, 42, 46, 47})));
}

} // namespace

// The sums a book can make are bounded before any is made: by one set at the largest amounts, by many
// sets on one draw, and by the amounts themselves.
TEST(TicketBookAmounts, TheSumsOfABookMustFitWhateverTheSetsAndPrices)
{
    struct Case {
        const char* name;
        std::vector<TicketSet> sets;
        PrizeTable prizes;
        bool fits;
    };
    PrizeTable tooLarge = pricedAt(1);
    tooLarge.setPrize("match3", kLargestAmount + 1);
    const Case cases[] = {
        {"100,000 tickets at the largest amount", setsOf(1, 100'000), pricedAt(kMostPrice), false},
        {"92,233 tickets at the largest amount", setsOf(1, 92'233), pricedAt(kMostPrice), true},
        {"92,234 tickets at the largest amount", setsOf(1, 92'234), pricedAt(kMostPrice), false},
        {"ten sets of 10,000 on one draw", setsOf(10, 10'000), pricedAt(kMostPrice), false},
        {"nine sets of 10,000 on one draw", setsOf(9, 10'000), pricedAt(kMostPrice), true},
        {"a full set for the most draws at 1.00", setsOf(1, kMaxTicketsPerSet, kMaxDrawsPerSet),
         pricedAt(100), true},
        {"no prices at all", setsOf(10, kMaxTicketsPerSet, kMaxDrawsPerSet), {}, true},
        {"a prize above the largest amount", setsOf(1, 1), tooLarge, false},
        {"a negative price", setsOf(1, 1), pricedAt(-1), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bookAmountsFit(c.sets, c.prizes), c.fits) << c.name;
    }
}

// At the most a book may hold, every sum comes out exact.
TEST(TicketBookAmounts, TheLargestBookThatFitsIsScoredExactly)
{
    const std::vector<TicketSet> sets = setsOf(1, 92'233);
    ASSERT_TRUE(bookAmountsFit(sets, pricedAt(kMostPrice)));
    const TicketBook book = scoreTickets(sets, kDraws, pricedAt(kMostPrice));
    const DrawTickets total = book.total();
    EXPECT_EQ(amountText(total.cost), "92232999999999077.67");
    EXPECT_EQ(amountText(total.won), "92232999999999077.67");
    EXPECT_EQ(amountText(book.balance()), "0.00");
}

} // namespace kw::tickets
