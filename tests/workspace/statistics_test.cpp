/*
 * Checks the drum statistics, the odds and the numbers table with chance figures against the
 * built-in database, which a Workspace makes in a fresh temporary folder. Requests carry a game, a
 * date range or a ticket file. Prices do not travel in an odds request: a TicketStore writes them
 * to the workspace's database first, and gameOdds reads them from there. Results come back as a
 * value or a message, so a test asserts ok() before it looks inside. Several tests change one
 * request step by step, so later steps inherit the fields set earlier.
 */
#include "core/statistics/chancesentences.h"
#include "data/ticketstore.h"
#include "workspace/operations/numberchance.h"
#include "workspace/operations/odds.h"
#include "workspace/operations/statistics.h"
#include "workspace/workspace.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <variant>

using kw::workspace::Workspace;

TEST(WorkspaceStatistics, TheFiguresOfARangeOrWhyThereAreNone)
{
    QTemporaryDir dir;
    Workspace workspace(dir.path()); // the built-in database
    kw::workspace::DrumStatisticsRequest request;
    request.game = workspace.game(QStringLiteral("CA649"));
    request.from = QStringLiteral("2024-01-03");
    request.to = QStringLiteral("2024-01-13");
    const auto figures = kw::workspace::drumStatistics(workspace, request);
    ASSERT_TRUE(figures.ok()) << figures.message();
    EXPECT_EQ(figures->draws, 4);
    // Number n stands at index n - 1, so this size has to hold before index 17 is read for number
    // 18.
    ASSERT_EQ(figures->numbers.size(), 49U);
    EXPECT_EQ(figures->numbers[17].count, 2); // 18, in the second and the third draw
    // One less than the count of numbers: 49 - 1 = 48.
    EXPECT_EQ(figures->evenness.degreesOfFreedom, 48);

    // These three days lie between two draws. The failure names the game and both ends of the
    // range, and the numbers table below reuses the same sentence as its note.
    request.from = QStringLiteral("2024-01-14");
    request.to = QStringLiteral("2024-01-16");
    EXPECT_EQ(kw::workspace::drumStatistics(workspace, request).message(),
              "CA649 has no draws from 2024-01-14 to 2024-01-16 to count its numbers over");
    // With the end cleared the range is open again and reaches later draws, so the refusal now
    // comes from asking this game for a second drum.
    request.to.clear();
    request.drum = kw::workspace::Drum::Second;
    EXPECT_FALSE(kw::workspace::drumStatistics(workspace, request).ok());
}

TEST(WorkspaceStatistics, TheOddsTakeThePricesOfTheTicketBookAndTheTicketsOfAResult)
{
    QTemporaryDir dir;
    Workspace workspace(dir.path());
    const kw::Game game = workspace.game(QStringLiteral("AUSATLOTTO")); // 6 of 45, two bonus numbers
    kw::tickets::PrizeTable prizes;
    // Amounts are whole hundredths: 120 is 1.20 and 500'050 is 5,000.50.
    prizes.price = 120;
    prizes.setPrize("match5b", 500'050);
    // This has to come before gameOdds, because the request below holds no prizes and the stored
    // table is their only source.
    kw::data::TicketStore(workspace.database(), game).setPrizes(prizes);

    // An empty file name asks for the odds of a single ticket, and an empty progress function is
    // accepted.
    kw::workspace::OddsRequest request{game, {}, {}};
    auto odds = kw::workspace::gameOdds(workspace, request);
    ASSERT_TRUE(odds.ok()) << odds.message();
    ASSERT_EQ(odds->tiers.size(), 5U);
    EXPECT_EQ(odds->tiers[1].name, "match5b");
    EXPECT_EQ(odds->tiers[1].prize, 500'050);
    // Six ways to choose the five matched numbers, 39 for the draw's sixth number, and 741 - 703 =
    // 38 bonus pairs that hold the ticket's remaining number: 6 x 39 x 38 = 8892.
    EXPECT_EQ(kw::odds::countText(odds->tiers[1].ways), "8892"); // C(6, 5) x 39 x (C(39, 2) - C(38, 2))
    // A tier with no stored prize counts as 0 and does not stop the expected return from being
    // worked out.
    EXPECT_EQ(odds->tiers[0].prize, 0);
    ASSERT_TRUE(odds->expectedReturn.has_value());

    QFile file(dir.filePath(QStringLiteral("tickets.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The same ticket twice on purpose: repeated tickets are counted, not merged, so the ways
    // double to 2 x 8892 = 17784.
    file.write(" 01 02 03 04 05 06\r\n 01 02 03 04 05 06\r\n");
    // Closing flushes the buffered text; gameOdds opens the file by its name and would otherwise
    // find it incomplete.
    file.close();
    std::vector<int> percents;
    request.ticketFile = file.fileName();
    request.progress = [&](int percent) { percents.push_back(percent); };
    odds = kw::workspace::gameOdds(workspace, request);
    ASSERT_TRUE(odds.ok()) << odds.message();
    EXPECT_EQ(kw::odds::countText(odds->tiers[1].ways), "17784");
    EXPECT_FALSE(percents.empty());

    request.ticketFile = dir.filePath(QStringLiteral("none.txt"));
    EXPECT_FALSE(kw::workspace::gameOdds(workspace, request).ok());
}

TEST(WorkspaceStatistics, TheNumbersTableGetsTheFiguresOfChanceAndTheChiSquareInWords)
{
    QTemporaryDir dir;
    Workspace workspace(dir.path());
    kw::workspace::NumberChanceRequest request;
    request.view.view = kw::views::ViewCode::FrequencyNumbers;
    request.view.game = workspace.game(QStringLiteral("CA649"));
    request.view.from = QStringLiteral("2024-01-03");
    request.view.to = QStringLiteral("2024-01-13");
    // The same range is computed directly, as the reference for the columns the table adds.
    const auto figures = kw::workspace::drumStatistics(
        workspace, {request.view.game, request.view.from, request.view.to, kw::workspace::Drum::Main});
    ASSERT_TRUE(figures.ok()) << figures.message();

    auto table = kw::workspace::numberChanceTable(workspace, request);
    ASSERT_TRUE(table.ok()) << table.message();
    // The nine columns of the plain view, then z, p and the Holm-adjusted p.
    ASSERT_EQ(table->columnCount(), 12);
    ASSERT_EQ(table->rowCount(), 49);
    const auto plain = kw::workspace::buildView(workspace, request.view);
    ASSERT_TRUE(plain.ok());
    const auto& nine = std::get<kw::views::ViewTable>(*plain);
    for (int row = 0; row < 49; ++row) {
        for (int column = 0; column < 9; ++column) {
            EXPECT_EQ(table->cell(row, column).text, nine.cell(row, column).text);
        }
        // The default order is by number, so row 0 is number 1 and the row index fits the figures
        // directly. Once the order changes this no longer holds.
        const kw::statistics::NumberFigures& number = figures->numbers[std::size_t(row)];
        // Compared exactly: the cells must carry the computed values themselves, not the rounded
        // text shown for them.
        EXPECT_EQ(table->cell(row, 9).value, number.z);
        EXPECT_EQ(table->cell(row, 10).value, number.p);
        EXPECT_EQ(table->cell(row, 11).value, number.pHolm);
    }
    EXPECT_EQ(table->note(), kw::statistics::evennessSentence(*figures).english());
    EXPECT_TRUE(table->note().starts_with("Over 4 draws the counts are ")) << table->note();

    // The order asked for comes after the figures: by Amount, 18 (drawn twice) before the numbers
    // drawn once, its figures with it.
    request.view.frequencyOrder = 1;
    table = kw::workspace::numberChanceTable(workspace, request);
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table->cell(0, 1).text, "2");
    // The number is read from the row, so the check does not depend on which number comes first
    // among equal amounts. For 18 it looks up index 17.
    const int first = std::stoi(table->cell(0, 0).text);
    EXPECT_EQ(table->cell(0, 10).value, figures->numbers[std::size_t(first - 1)].p);

    // Four draws show no number beyond chance.
    request.significantOnly = true;
    table = kw::workspace::numberChanceTable(workspace, request);
    ASSERT_TRUE(table.ok());
    // An empty table is still a success; the added sentence in the note tells the reader why no
    // rows are left.
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(table->note(), kw::statistics::evennessSentence(*figures).english() +
                                 " None of the 49 numbers has an adjusted p below 0.05.");

    // A range without draws: the table of zeros, and why there are no figures.
    request.view.from = QStringLiteral("2024-01-14");
    request.view.to = QStringLiteral("2024-01-16");
    table = kw::workspace::numberChanceTable(workspace, request);
    ASSERT_TRUE(table.ok());
    // Without figures the three extra columns are left out, leaving the plain nine.
    EXPECT_EQ(table->columnCount(), 9);
    // The message of drumStatistics for this range, with a full stop added to make it a sentence.
    EXPECT_EQ(table->note(), "CA649 has no draws from 2024-01-14 to 2024-01-16 to count its numbers over.");

    // The range is still the empty one, which did not fail the call above, so it is the view code
    // that is refused: only the numbers table can take these columns.
    request.view.view = kw::views::ViewCode::FrequencyOddCount;
    EXPECT_FALSE(kw::workspace::numberChanceTable(workspace, request).ok());
}

TEST(WorkspaceStatistics, WhatATicketWinsOnAverageAndTheOddsOfAFileReadApartFromTheWorkspace)
{
    QTemporaryDir dir;
    Workspace workspace(dir.path());
    const kw::Game game = workspace.game(QStringLiteral("CA649"));
    kw::tickets::PrizeTable prizes;
    prizes.price = 300;
    prizes.setPrize("match6", 500'000'000);
    prizes.setPrize("match3", 1'000);
    kw::data::TicketStore(workspace.database(), game).setPrizes(prizes);

    const auto odds = kw::workspace::gameOdds(workspace, {game, {}, {}});
    ASSERT_TRUE(odds.ok()) << odds.message();
    // Takes the prizes directly and no workspace, yet must agree with the total that gameOdds gets
    // from the stored copy. The sum is about 0.534 per ticket; the price of 3.00 is not
    // subtracted.
    const auto expected = kw::workspace::expectedWinnings(game, prizes);
    ASSERT_TRUE(expected.ok());
    EXPECT_DOUBLE_EQ(*expected, odds->total.expected);
    // 5,000,000 / 13,983,816 for the jackpot and 10 x 246,820 / 13,983,816 for three numbers.
    EXPECT_NEAR(*expected, (5'000'000.0 + 10 * 246'820.0) / 13'983'816.0, 1e-12);
    // No prizes at all give an average of 0, not a failure.
    EXPECT_DOUBLE_EQ(*kw::workspace::expectedWinnings(game, {}), 0);

    QFile file(dir.filePath(QStringLiteral("tickets.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(" 01 02 03 04 05 06\r\n 07 08 09 10 11 12\r\n");
    file.close();
    const kw::odds::OddsParams params = kw::workspace::oddsParams(game, prizes);
    EXPECT_EQ(params.prizes.size(), 5U);
    EXPECT_EQ(params.prizes[0], 500'000'000);
    // A prize never set stays absent here, distinct from a prize of 0.
    EXPECT_FALSE(params.prizes[1].has_value());
    const auto set = kw::workspace::ticketFileOdds(params, file.fileName(), {});
    ASSERT_TRUE(set.ok()) << set.message();
    EXPECT_EQ(set->tickets, 2U);
    // The prizes stored at the start are the ones put into params, so both routes work from equal
    // input and their CSV texts must match in full.
    const auto throughWorkspace = kw::workspace::gameOdds(workspace, {game, file.fileName(), {}});
    ASSERT_TRUE(throughWorkspace.ok());
    EXPECT_EQ(kw::odds::oddsCsv(*set), kw::odds::oddsCsv(*throughWorkspace));
    EXPECT_FALSE(kw::workspace::ticketFileOdds(params, dir.filePath(QStringLiteral("none.txt")), {}).ok());
}
