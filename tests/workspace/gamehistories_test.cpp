#include "testdatabase.h"
#include "workspace/operations/gamehistories.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::makeDraw;
using kw::testing::makeGame;
using kw::workspace::GameHistory;
using kw::workspace::Workspace;

namespace {

kw::Game gameIn(const char* country, kw::Game game)
{
    game.country = country;
    return game;
}

GameHistory history(const char* country, const char* shortName, int draws, const char* newest)
{
    return {gameIn(country, makeGame(1, shortName, shortName, 49)), draws, newest};
}

} // namespace

TEST(FirstStartGame, TakesTheUsersCountryElseTheNewestHistory)
{
    const std::vector<GameHistory> games = {history("United States", "EMPTY42", 0, ""),
                                            history("United States", "TEXAS", 2133, "2025-01-15"),
                                            history("Canada", "CA649", 4256, "2024-11-02"),
                                            history("United Kingdom", "UK49", 2065, "2015-10-07"),
                                            history("United Kingdom", "UK59", 1024, "2025-07-30"),
                                            history("Australia", "AUS", 2053, "2025-12-27"),
                                            history("Australia", "AUSOLD", 10, "2025-12-27")};
    struct Case {
        const char* country;
        const char* chosen;
    };
    for (const Case& c : {Case{"Canada", "CA649"}, Case{"United States", "TEXAS"},
                          Case{"United Kingdom", "UK59"}, Case{"Germany", "AUS"}, Case{"", "AUS"}}) {
        const std::optional<kw::Game> game = kw::workspace::firstStartGame(games, c.country);
        ASSERT_TRUE(game) << c.country;
        EXPECT_EQ(game->shortName, c.chosen) << c.country;
    }
    EXPECT_FALSE(kw::workspace::firstStartGame({history("Canada", "EMPTY", 0, "")}, "Canada"));

    // A game of another shape, newer as it may be, is no first game: a new folder opens as it always did.
    std::vector<GameHistory> shapes = games;
    shapes.push_back(
        {gameIn("Canada", makeGame(8, "MAX", "MAX", kw::GameShape{7, 50, 1})), 700, "2026-02-20"});
    shapes.push_back(
        {gameIn("Germany", makeGame(9, "EURO", "EURO", kw::GameShape{5, 50, 0, 2, 12})), 1000, "2026-05-19"});
    for (const Case& c : {Case{"Canada", "CA649"}, Case{"Germany", "AUS"}}) {
        EXPECT_EQ(kw::workspace::firstStartGame(shapes, c.country)->shortName, c.chosen) << c.country;
    }
}

TEST(GameHistories, CountTheOfferedGamesDrawsAndTheFirstStartNamesOneWithDraws)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    kw::testing::writeLotteryDatabase(
        dir.filePath(QStringLiteral("data/db.sqlite")),
        {{gameIn("United States", makeGame(1, "EMPTY42", "Empty Lotto", 42)), {}},
         {gameIn("Canada", makeGame(2, "TEST49", "Test Lotto", 49)),
          {makeDraw("2024-01-03", {1, 2, 3, 4, 5, 6}), makeDraw("2024-01-06", {1, 2, 3, 4, 5, 7})}},
         {gameIn("Canada", makeGame(3, "HIDDEN", "Hidden Lotto", 45, 0, "")),
          {makeDraw("2025-01-03", {1, 2, 3, 4, 5, 6})}}});
    Workspace workspace(dir.path());
    const auto histories = kw::workspace::offeredGameHistories(workspace);
    ASSERT_TRUE(histories) << histories.message();
    ASSERT_EQ(histories->size(), 2u); // the offered games only
    EXPECT_EQ(histories->at(0).game.shortName, "EMPTY42");
    EXPECT_EQ(histories->at(0).drawCount, 0);
    EXPECT_EQ(histories->at(0).newestDate, "");
    EXPECT_EQ(histories->at(1).drawCount, 2);
    EXPECT_EQ(histories->at(1).newestDate, "2024-01-06");

    // A new folder's settings name no game: the first start names one with draws.
    ASSERT_TRUE(kw::workspace::startOnAGameWithDraws(workspace, "United States"));
    EXPECT_EQ(Workspace(dir.path()).settings().currentGame(), QStringLiteral("TEST49"));
    // Once a game is named, even one without draws, it stays the user's choice.
    workspace.switchGame(workspace.game(QStringLiteral("EMPTY42")));
    ASSERT_TRUE(kw::workspace::startOnAGameWithDraws(workspace, "Canada"));
    EXPECT_EQ(Workspace(dir.path()).settings().currentGame(), QStringLiteral("EMPTY42"));
}

// The workspace names a new folder's first game itself when the current game is first asked for, so
// that the window and the command line open it on the same game; a read-only workspace writes nothing.
TEST(GameHistories, TheWorkspaceNamesANewFoldersFirstGame)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::Canada));
    QTemporaryDir dir;
    {
        Workspace workspace(dir.path()); // the built-in database
        EXPECT_EQ(kw::workspace::userCountry(), "Canada");
        workspace.loadCurrentGame();
        EXPECT_EQ(workspace.currentGame().shortName, "CA649");
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Workspace(dir.path()).currentShortName(), QStringLiteral("CA649")); // the settings decide

    QTemporaryDir other;
    Workspace(other.path()).database(); // made, and no game named yet
    const QString settings = other.filePath(QStringLiteral("data/Drawbook.ini"));
    Workspace reader(other.path(), Workspace::Access::ReadOnly);
    EXPECT_EQ(reader.currentShortName(), QStringLiteral("USMWL42"));
    EXPECT_FALSE(QFile::exists(settings) && QFile(settings).size() > 0);
    EXPECT_EQ(Workspace(other.path()).currentShortName(), QStringLiteral("AUSATLOTTO")); // the newest draw
    QLocale::setDefault(before);
}
