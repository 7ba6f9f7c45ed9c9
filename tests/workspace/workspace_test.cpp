#include "core/model/failure.h"
#include "testdatabase.h"
#include "workspace/operations/checkdraws.h"
#include "workspace/operations/drawimport.h"
#include "workspace/viewbuilder.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::makeDraw;
using kw::testing::makeGame;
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

    request.viewCode = 30; // base: the range, the newest in the last row
    EXPECT_EQ(std::get<kw::views::ViewTable>(kw::workspace::buildView(workspace, request)).rowCount(), 3);
    request.from = QStringLiteral("2024-01-04");
    EXPECT_EQ(kw::workspace::viewDraws(workspace, request).size(), 2u);
    request.viewCode = 63; // advanced: oldest first
    EXPECT_EQ(kw::workspace::viewDraws(workspace, request).front().date, "2024-01-06");

    // A statistical view's open ends are the game's first and last draw, as its title names them.
    request.viewCode = 22;
    request.from.clear();
    const auto chart = std::get<kw::views::ChartSpec>(kw::workspace::buildView(workspace, request));
    EXPECT_NE(chart.title.find("2024-01-03"), std::string::npos) << chart.title;
    EXPECT_NE(chart.title.find("2024-01-10"), std::string::npos) << chart.title;

    // The window on no database builds the views of no draws.
    request.game = kw::Game();
    request.viewCode = 30;
    EXPECT_EQ(std::get<kw::views::ViewTable>(kw::workspace::buildView(workspace, request)).rowCount(), 0);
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
    const auto refused = kw::workspace::importDrawHistory(
        workspace, game,
        "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n2024-01-03,1,2,3,4,5,6,,\n2024-01-06,1,2,3,4,5,43,,\n");
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.error.find("line 3"), std::string::npos) << refused.error;
    EXPECT_TRUE(workspace.drawStore(game).all(kw::data::DrawOrder::OldestFirst).empty());

    const auto imported = kw::workspace::importDrawHistory(
        workspace, game, "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n2024-01-03,1,2,3,4,5,6,,\n");
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(imported.count.imported, 1);
}
