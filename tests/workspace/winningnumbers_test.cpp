/*
 * Enters, changes and deletes winning numbers in small databases written for the purpose, and
 * switches between their games. An entry has two kinds of bad outcome: a problem with what was
 * typed comes back as an EntryProblem value, while a game that is not loaded or has another shape
 * comes back as a failure with a message. The operations act on the workspace's current game,
 * which has to be switched to first. After a refusal the tests read the draws or the saved setting
 * again to see that nothing changed.
 */
#include "data/drawstore.h"
#include "testdatabase.h"
#include "workspace/operations/lotteryset.h"
#include "workspace/operations/winningnumbers.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using kw::maintenance::EntryProblem;
using kw::testing::makeDraw;
using kw::testing::makeGame;
using kw::workspace::Workspace;

namespace {

/// An application folder of two games, the current one of 46 numbers with two draws.
struct Folder {
    // Declared before the workspace so that it is destroyed after it: members go in reverse order,
    // and the folder is deleted only once the workspace has let go of its files.
    QTemporaryDir dir;
    // A pointer, because the workspace can be made only after the constructor has written the
    // database.
    std::unique_ptr<Workspace> workspace;

    Folder()
    {
        // SQLite creates a missing file but not a missing folder, so this comes first.
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        // HIDDEN is in the catalogue but not among the games offered, which is why the two lists
        // differ in length below.
        kw::testing::writeLotteryDatabase(
            dir.filePath(QStringLiteral("data/db.sqlite")),
            {{makeGame(1, "TEST46", "Test Lotto 6/46", 46),
              {makeDraw("2024-01-03", {1, 2, 3, 4, 5, 6}), makeDraw("2024-01-06", {1, 2, 3, 4, 5, 7})}},
             {makeGame(2, "TEST42", "Test Lotto 6/42", 42), {}},
             {makeGame(3, "HIDDEN", "Hidden Lotto", 45, 0, ""), {}}});
        workspace = std::make_unique<Workspace>(dir.path());
        // Also saves TEST46 as the current game in the folder's settings, which a second workspace
        // on this folder can read.
        workspace->switchGame(workspace->game(QStringLiteral("TEST46")));
    }
    // Reads the database again on each call, so it shows what was stored, not what was typed.
    std::vector<std::string> dates()
    {
        return kw::testing::datesOf(kw::workspace::currentGameDraws(*workspace).value());
    }
};

} // namespace

TEST(WinningNumbers, AnEntryIsStoredOnlyWhenItHasNoProblem)
{
    struct Case {
        const char* date;
        const char* entry;
        EntryProblem problem;
    };
    // Each number needs two digits: "1,6,12,20,31,46" has 15 characters where 17 are expected. 47
    // is above the game's 46 and 00 is below 1. The valid entry stands last because, once stored,
    // it makes 2024-01-10 a taken date for any entry after it.
    const Case cases[] = {
        {"2024-01-10", "", EntryProblem::Empty},
        {"2024-01-10", "1,6,12,20,31,46", EntryProblem::WrongLength},
        {"2024-01-06", "06,01,12,20,31,46", EntryProblem::DateTaken}, // before the numbers are looked at
        {"2024-01-10", "01,06,12,20,31,47", EntryProblem::WrongDraw},
        {"2024-01-10", "00,06,12,20,31,46", EntryProblem::WrongDraw},
        {"2024-01-10", "01,06,12,20,31,46", EntryProblem::None},
    };
    Folder folder;
    for (const Case& c : cases) {
        // value() is right even for a refused entry, since the problem is the result and not a
        // failure.
        EXPECT_EQ(kw::workspace::addTypedDraw(*folder.workspace, c.date, c.entry).value(), c.problem)
            << c.entry;
    }
    EXPECT_EQ(folder.dates(), (std::vector<std::string>{"2024-01-03", "2024-01-06", "2024-01-10"}));
    EXPECT_EQ(kw::workspace::currentGameDraws(*folder.workspace)->back().numbers,
              (kw::Combination{1, 6, 12, 20, 31, 46}));
}

TEST(WinningNumbers, EditAndDeleteTakeTheRoundOfTheDraw)
{
    Folder folder;
    const kw::Game game = folder.workspace->currentGame();
    kw::Draw second = makeDraw("2024-01-06", {8, 9, 10, 11, 12, 13});
    // A second draw on a date already stored: the date and the round together tell the two apart.
    second.round = 2;
    kw::data::DrawStore(folder.workspace->database(), game).insert(second);

    EXPECT_EQ(kw::workspace::changeTypedDraw(*folder.workspace, "2024-01-06", 2, "20,21,22,23,24,25").value(),
              EntryProblem::None);
    EXPECT_EQ(kw::workspace::changeTypedDraw(*folder.workspace, "2024-01-06", 2, "20,21,22,23").value(),
              EntryProblem::WrongLength);
    // Ordered by date and then round: index 1 is the first round of 2024-01-06 and index 2 the
    // second.
    kw::DrawList draws = kw::workspace::currentGameDraws(*folder.workspace).value();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1].numbers, (kw::Combination{1, 2, 3, 4, 5, 7}));
    // The numbers of the first change; the entry with four numbers left them as they were.
    EXPECT_EQ(draws[2].numbers, (kw::Combination{20, 21, 22, 23, 24, 25}));

    // With only its second round left, the date is still taken.
    ASSERT_TRUE(kw::workspace::deleteDraw(*folder.workspace, "2024-01-06", 1).ok());
    draws = kw::workspace::currentGameDraws(*folder.workspace).value();
    ASSERT_EQ(draws.size(), 2u);
    // The remaining draw keeps round 2; it is not renumbered when the first is deleted.
    EXPECT_EQ(draws[1].round, 2);
    EXPECT_EQ(kw::workspace::addTypedDraw(*folder.workspace, "2024-01-06", "01,02,03,04,05,07").value(),
              EntryProblem::DateTaken);
}

TEST(WinningNumbers, WithoutACurrentGameNothingIsRead)
{
    Folder folder;
    // The folder's settings already name TEST46, but a new workspace has no current game until one
    // is switched to.
    Workspace none(folder.dir.path());
    EXPECT_EQ(kw::workspace::currentGameDraws(none).message(), "No game is loaded.");
    EXPECT_EQ(kw::workspace::addTypedDraw(none, "2024-01-10", "01,06,12,20,31,46").message(),
              "No game is loaded.");
}

TEST(LotterySet, OffersTheCheckedGamesAndSwitchesOnlyToAReadableOne)
{
    Folder folder;
    const std::vector<kw::Game> offered = kw::workspace::offeredGames(*folder.workspace).value();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1].shortName, "TEST42");
    EXPECT_EQ(kw::workspace::catalogueGames(*folder.workspace)->size(), 3u);

    // Games are chosen by their full name here, not by the short name that settings and tables
    // use.
    EXPECT_EQ(kw::workspace::switchToGame(*folder.workspace, "Test Lotto 6/42")->shortName, "TEST42");
    // A new workspace reads the setting from disk, which proves that the switch was saved.
    EXPECT_EQ(Workspace(folder.dir.path()).settings().currentGame(), QStringLiteral("TEST42"));

    // The game stays in the catalogue while its draws are gone, so the name is found and reading
    // the draws is what fails.
    kw::testing::execSql(folder.dir.filePath(QStringLiteral("data/db.sqlite")),
                         QStringLiteral("DROP TABLE TEST46"));
    const kw::Expected<kw::Game> unreadable =
        kw::workspace::switchToGame(*folder.workspace, "Test Lotto 6/46");
    EXPECT_NE(unreadable.message().find("TEST46"), std::string::npos) << unreadable.message();
    EXPECT_NE(kw::workspace::switchToGame(*folder.workspace, "No Such Lotto")
                  .message()
                  .find("no longer in the game catalogue"),
              std::string::npos);
    // Neither failed switch may touch the current game or the saved setting.
    EXPECT_EQ(folder.workspace->currentGame().shortName, "TEST42");
    EXPECT_EQ(Workspace(folder.dir.path()).settings().currentGame(), QStringLiteral("TEST42"));
}

TEST(WinningNumbers, AGameOfAnotherShapeTakesItsDrawsInBoxes)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    // Five numbers of up to 69, no bonus, and one second number of up to 26. Boxed entries give
    // the three groups in that order, which is why the middle one is empty.
    kw::testing::writeLotteryDatabase(dir.filePath(QStringLiteral("data/db.sqlite")),
                                      {{makeGame(1, "POWER", "Power Ball", kw::GameShape{5, 69, 0, 1, 26}),
                                        {{"2026-08-05", {14, 20, 59, 60, 61}, {}, {25}}}}});
    Workspace workspace(dir.path());
    workspace.switchGame(workspace.game(QStringLiteral("POWER")));

    EXPECT_EQ(
        kw::workspace::addTypedDraw(workspace, "2026-08-08", "01,06,12,20,31,46").message(),
        "Power Ball draws numbers of another shape than six of up to 60; its draws are entered in boxes, one "
        "for each number.");
    // The numbers would be valid; the date alone refuses them.
    EXPECT_EQ(kw::workspace::addBoxedDraw(workspace, "2026-08-05", {{1, 2, 3, 4, 5}, {}, {6}}).value(),
              EntryProblem::DateTaken);
    // Typed in falling order and stored ascending, as the last checks show; 26 is the highest
    // second number allowed.
    EXPECT_EQ(kw::workspace::addBoxedDraw(workspace, "2026-08-08", {{5, 4, 3, 2, 1}, {}, {26}}).value(),
              EntryProblem::None);
    // 27 is one above the limit. The date is not a problem here, since a change is made to a draw
    // that exists.
    EXPECT_EQ(
        kw::workspace::changeBoxedDraw(workspace, "2026-08-05", 1, {{14, 20, 59, 60, 61}, {}, {27}}).value(),
        EntryProblem::WrongSecondNumbers);
    EXPECT_EQ(
        kw::workspace::changeBoxedDraw(workspace, "2026-08-05", 1, {{14, 20, 59, 60, 62}, {}, {24}}).value(),
        EntryProblem::None);
    const kw::DrawList draws = kw::workspace::currentGameDraws(workspace).value();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].numbers, (kw::MainNumbers{14, 20, 59, 60, 62}));
    EXPECT_EQ(draws[0].second, kw::SecondNumbers{24});
    EXPECT_EQ(draws[1].numbers, (kw::MainNumbers{1, 2, 3, 4, 5}));
    EXPECT_EQ(draws[1].second, kw::SecondNumbers{26});
}
