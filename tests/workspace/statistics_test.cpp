#include "data/ticketstore.h"
#include "workspace/operations/odds.h"
#include "workspace/operations/statistics.h"
#include "workspace/workspace.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    ASSERT_EQ(figures->numbers.size(), 49U);
    EXPECT_EQ(figures->numbers[17].count, 2); // 18, in the second and the third draw
    EXPECT_EQ(figures->evenness.degreesOfFreedom, 48);

    request.from = QStringLiteral("2024-01-14");
    request.to = QStringLiteral("2024-01-16");
    EXPECT_EQ(kw::workspace::drumStatistics(workspace, request).message(),
              "CA649 has no draws from 2024-01-14 to 2024-01-16 to count its numbers over");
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
    prizes.price = 120;
    prizes.prizes[kw::tickets::indexOf(kw::tickets::Tier::Match5Bonus)] = 500'050;
    kw::data::TicketStore(workspace.database(), game).setPrizes(prizes);

    kw::workspace::OddsRequest request{game, {}, {}};
    auto odds = kw::workspace::gameOdds(workspace, request);
    ASSERT_TRUE(odds.ok()) << odds.message();
    ASSERT_EQ(odds->tiers.size(), 5U);
    EXPECT_EQ(odds->tiers[1].name, "match5b");
    EXPECT_EQ(odds->tiers[1].prize, 500'050);
    EXPECT_EQ(kw::statistics::countText(odds->tiers[1].ways), "8892"); // C(6, 5) x 39 x (C(39, 2) - C(38, 2))
    EXPECT_EQ(odds->tiers[0].prize, 0);
    ASSERT_TRUE(odds->expectedReturn.has_value());

    QFile file(dir.filePath(QStringLiteral("tickets.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(" 01 02 03 04 05 06\r\n 01 02 03 04 05 06\r\n");
    file.close();
    std::vector<int> percents;
    request.ticketFile = file.fileName();
    request.progress = [&](int percent) { percents.push_back(percent); };
    odds = kw::workspace::gameOdds(workspace, request);
    ASSERT_TRUE(odds.ok()) << odds.message();
    EXPECT_EQ(kw::statistics::countText(odds->tiers[1].ways), "17784");
    EXPECT_FALSE(percents.empty());

    request.ticketFile = dir.filePath(QStringLiteral("none.txt"));
    EXPECT_FALSE(kw::workspace::gameOdds(workspace, request).ok());
}
