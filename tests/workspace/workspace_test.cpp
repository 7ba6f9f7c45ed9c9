#include "core/model/failure.h"
#include "data/drawstore.h"
#include "testdatabase.h"
#include "workspace/filtration/ticketcheck.h"
#include "workspace/operations/drawimport.h"
#include "workspace/operations/drawstatus.h"
#include "workspace/viewbuilder.h"
#include "workspace/viewranges.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::makeDraw;
using kw::testing::makeGame;
using kw::views::ViewCode;
using kw::workspace::Workspace;

namespace {

/// An application folder whose database holds two games, the first with three draws.
struct Folder {
    QTemporaryDir dir;

    Folder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        kw::testing::writeLotteryDatabase(
            dir.filePath(QStringLiteral("data/db.sqlite")),
            {{makeGame(1, "TEST49", "Test Lotto", 49),
              {makeDraw("2024-01-03", {1, 2, 3, 4, 5, 6}), makeDraw("2024-01-06", {1, 2, 3, 4, 5, 7}),
               makeDraw("2024-01-10", {1, 2, 3, 4, 5, 8})}},
             {makeGame(2, "TEST42", "Other Lotto", 42), {}}});
    }
};

} // namespace

TEST(Workspace, TheGameSwitchIsSavedBeforeTheGameBecomesCurrent)
{
    Folder folder;
    Workspace workspace(folder.dir.path());
    workspace.switchGame(workspace.game(QStringLiteral("TEST49")));
    EXPECT_EQ(Workspace(folder.dir.path()).settings().currentGame(), QStringLiteral("TEST49"));

    // A folder where the settings file should be: nothing can be saved, so nothing switches.
    QFile::remove(folder.dir.filePath(QStringLiteral("data/Drawbook.ini")));
    QDir().mkpath(folder.dir.filePath(QStringLiteral("data/Drawbook.ini/x")));
    Workspace blocked(folder.dir.path());
    EXPECT_THROW(blocked.switchGame(blocked.game(QStringLiteral("TEST42"))), kw::Failure);
    EXPECT_FALSE(blocked.hasCurrentGame());
}

TEST(Workspace, AMissingDatabaseIsMadeFromTheSeed)
{
    QTemporaryDir empty;
    Workspace workspace(empty.path());
    EXPECT_EQ(workspace.game(QStringLiteral("CA649")).ballCount, 49);
    EXPECT_EQ(workspace.latestDraws(workspace.game(QStringLiteral("CA649")), 1).front().date, "2024-11-02");
    EXPECT_EQ(QDir(empty.filePath(QStringLiteral("data"))).entryList(QDir::Files), QStringList{"db.sqlite"});
}

TEST(Workspace, AReadOnlyWorkspaceMakesNoDatabase)
{
    QTemporaryDir empty;
    Workspace workspace(empty.path(), Workspace::Access::ReadOnly);
    EXPECT_THROW(workspace.database(), kw::Failure);
    EXPECT_TRUE(QDir(empty.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(ViewBuilder, ReadsTheDrawsEachFamilyNeeds)
{
    Folder folder;
    Workspace workspace(folder.dir.path());
    kw::workspace::ViewRequest request;
    request.game = workspace.game(QStringLiteral("TEST49"));

    request.view = ViewCode::BaseAnalysis; // base: the range, the newest in the last row
    EXPECT_EQ(std::get<kw::views::ViewTable>(kw::workspace::buildView(workspace, request).value()).rowCount(),
              3);
    request.from = QStringLiteral("2024-01-04");
    EXPECT_EQ(kw::workspace::viewDraws(workspace, request)->size(), 2u);
    request.view = ViewCode::AdvancedNumbers; // advanced: oldest first
    EXPECT_EQ(kw::workspace::viewDraws(workspace, request)->front().date, "2024-01-06");

    // A statistical view's open ends are the game's first and last draw, as its title names them.
    request.view = ViewCode::StatisticalOddCount;
    request.from.clear();
    const auto chart = std::get<kw::views::ChartSpec>(kw::workspace::buildView(workspace, request).value());
    EXPECT_NE(chart.title.find("2024-01-03"), std::string::npos) << chart.title;
    EXPECT_NE(chart.title.find("2024-01-10"), std::string::npos) << chart.title;

    // The window on no database builds the views of no draws.
    request.game = kw::Game();
    request.view = ViewCode::BaseAnalysis;
    EXPECT_EQ(std::get<kw::views::ViewTable>(kw::workspace::buildView(workspace, request).value()).rowCount(),
              0);
}

TEST(ViewBuilder, WhatCannotBeReadOrBuiltComesBackAsAFailure)
{
    Folder folder;
    Workspace workspace(folder.dir.path());
    kw::workspace::ViewRequest request;
    request.game = makeGame(3, "NOTABLE", "No Table", 49);
    for (const ViewCode view : {ViewCode::BaseAnalysis, ViewCode::StatisticalNumbers, ViewCode::TrendlineSum,
                                ViewCode::FrequencyNumbers, ViewCode::AdvancedNumbers, ViewCode::Pairs}) {
        request.view = view;
        const auto built = kw::workspace::buildView(workspace, request);
        ASSERT_FALSE(built.ok()) << kw::views::numberOf(view);
        EXPECT_FALSE(built.message().empty());
    }
    EXPECT_FALSE(kw::workspace::buildPairTable(workspace, {request.game, {}, {}, 2, 0}).ok());

    // Draws read, a request the builder refuses: a page size below 1.
    request.game = workspace.game(QStringLiteral("TEST49"));
    request.view = ViewCode::TrendlineSum;
    const auto draws = kw::workspace::viewDraws(workspace, request);
    ASSERT_TRUE(draws.ok());
    request.pageSize = 0;
    EXPECT_EQ(kw::workspace::buildViewOf(request, *draws).message(),
              "the trendline page size must be at least 1");
}

TEST(ViewRanges, TheSelectorsOfferTheGamesDatesAndNoneWithoutAGame)
{
    Folder folder;
    Workspace workspace(folder.dir.path());
    const auto ranges = kw::workspace::viewRanges(workspace, workspace.game(QStringLiteral("TEST49")),
                                                  kw::views::RangeFillVariant::AfterDrawChange);
    ASSERT_TRUE(ranges.ok());
    const kw::views::RangePair& statistical = (*ranges)[kw::views::kStatisticalPair];
    EXPECT_EQ(statistical.dates, (std::vector<std::string>{"2024-01-03", "2024-01-06", "2024-01-10"}));
    EXPECT_EQ(statistical.fromIndex, 0);
    EXPECT_EQ(statistical.toIndex, 2);

    const auto none = kw::workspace::viewRanges(workspace, kw::Game(), kw::views::RangeFillVariant::StartUp);
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE((*none)[kw::views::kBasePair].dates.empty());
    EXPECT_FALSE(kw::workspace::viewRanges(workspace, makeGame(3, "NOTABLE", "No Table", 49),
                                           kw::views::RangeFillVariant::StartUp)
                     .ok());
}

TEST(DrawStatus, NamesTheDamagedRowsAndTheNewestDraw)
{
    Folder folder;
    kw::testing::execSql(folder.dir.filePath(QStringLiteral("data/db.sqlite")),
                         QStringLiteral("INSERT INTO TEST49 VALUES ('2024-01-13', 1, 2, 3, 4, 5, 99)"));
    Workspace workspace(folder.dir.path());
    const kw::Game game = workspace.game(QStringLiteral("TEST49"));
    const auto damaged = kw::workspace::damagedDraws(workspace, game);
    ASSERT_TRUE(damaged.ok());
    ASSERT_EQ(damaged->size(), 1u);
    EXPECT_EQ(damaged->front().date, "2024-01-13");
    EXPECT_EQ(kw::workspace::newestDrawDate(workspace, game).value(), QStringLiteral("2024-01-10"));
    EXPECT_EQ(kw::workspace::newestDrawDate(workspace, workspace.game(QStringLiteral("TEST42"))).value(),
              QString());

    const kw::Game missing = makeGame(3, "NOTABLE", "No Table", 49);
    EXPECT_FALSE(kw::workspace::damagedDraws(workspace, missing).ok());
    EXPECT_FALSE(kw::workspace::newestDrawDate(workspace, missing).ok());
}

TEST(WorkspaceOperations, CheckTakesTheNewestDrawUnlessARangeIsGiven)
{
    Folder folder;
    Workspace workspace(folder.dir.path());
    const kw::Game game = workspace.game(QStringLiteral("TEST49"));
    EXPECT_EQ(kw::testing::datesOf(kw::workspace::checkDraws(workspace, game, {}, {})),
              std::vector<std::string>{"2024-01-10"});
    EXPECT_EQ(kw::testing::datesOf(kw::workspace::checkDraws(workspace, game, QStringLiteral("2024-01-01"),
                                                             QStringLiteral("2024-01-06"))),
              (std::vector<std::string>{"2024-01-03", "2024-01-06"}));
}

TEST(WorkspaceOperations, ADrawFileWithABadRowAddsNothing)
{
    Folder folder;
    Workspace workspace(folder.dir.path());
    const kw::Game game = workspace.game(QStringLiteral("TEST42"));
    const auto refused =
        kw::workspace::importDrawHistory(
            workspace, game,
            "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n2024-01-03,1,2,3,4,5,6,,\n2024-01-06,1,2,3,4,5,43,,\n")
            .value();
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.message().find("line 3"), std::string::npos) << refused.message();
    EXPECT_TRUE(
        kw::data::DrawStore(workspace.database(), game).all(kw::data::DrawOrder::OldestFirst).empty());

    const auto imported =
        kw::workspace::importDrawHistory(workspace, game,
                                         "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n2024-01-03,1,2,3,4,5,6,,\n")
            .value();
    ASSERT_TRUE(imported.ok()) << imported.message();
    EXPECT_EQ(imported->imported, 1);
}
