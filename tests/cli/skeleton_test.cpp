#include "clirunner.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::readAll;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

const QByteArray kHeader = "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n";

int lineCount(const QByteArray& text)
{
    return int(text.count('\n'));
}

} // namespace

TEST(Cli, GamesListsTheSeedCatalogue)
{
    QTemporaryDir dir;
    const CliRun run = runCli(dir.path(), {QStringLiteral("games")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.split('\n');
    EXPECT_EQ(lines.front(),
              "ID,ShortName,CPName,BallCount,BounCount,Country,check,MainCount,SameDrumCount,SecondDrum");
    EXPECT_TRUE(run.out.contains("\n1,USMWL42,US Lotto 6/42,42,0,United States,OK,6,0,\n"));
    EXPECT_TRUE(run.out.contains(",CA649,Lotto 6/49,49,1,Canada,OK,6,1,\n"));
}

// A new folder's current game is the one the window opens it on: a game with draws, the user's
// country's where one is built in, else the one with the newest draw. The settings file then names
// it, and the first choice stands whatever the country of a later run.
TEST(Cli, ANewFolderIsOnTheGameTheWindowOpensItOn)
{
    struct Case {
        const char* locale;
        const char* game;
    };
    const Case cases[] = {{"LC_ALL=en_CA.UTF-8", "CA649\n"},
                          {"LC_ALL=en_US.UTF-8", "TXLOTTO\n"}, // US Lotto 6/42 has no draws
                          {"LC_ALL=de_DE.UTF-8", "AUSATLOTTO\n"}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        EXPECT_EQ(runCli(dir.path(), {QStringLiteral("current")}, {c.locale}).out, c.game) << c.locale;
        EXPECT_TRUE(
            readAll(dir.filePath("data/Drawbook.ini")).contains("CPType=" + QByteArray(c.game).trimmed()));
        EXPECT_EQ(runCli(dir.path(), {QStringLiteral("current")}, {"LC_ALL=pl_PL.UTF-8"}).out, c.game)
            << c.locale;
    }
    // The command that reads the current game names it too: the first `draws` lists its draws.
    QTemporaryDir dir;
    const CliRun draws =
        runCli(dir.path(), {QStringLiteral("draws"), QStringLiteral("--from"), QStringLiteral("2024-11-02")},
               {"LC_ALL=en_CA.UTF-8"});
    EXPECT_EQ(draws.out,
              "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n2024-11-02,7,13,37,42,46,47,48,\n");
    // A folder whose settings name a game keeps it, even one without draws.
    QTemporaryDir named;
    QDir(named.path()).mkpath(QStringLiteral("data"));
    writeFile(named, QStringLiteral("data/Drawbook.ini"), "[ProgramState]\nCPType=USMWL42\n");
    EXPECT_EQ(runCli(named.path(), {QStringLiteral("current")}, {"LC_ALL=en_CA.UTF-8"}).out, "USMWL42\n");
}

TEST(Cli, CurrentPrintsAndSwitchesTheGame)
{
    QTemporaryDir dir;
    EXPECT_EQ(runCli(dir.path(), {QStringLiteral("current")}, {"LC_ALL=en_US.UTF-8"}).out, "TXLOTTO\n");
    EXPECT_EQ(runCli(dir.path(), {QStringLiteral("current"), QStringLiteral("CA649")}).out, "CA649\n");
    EXPECT_EQ(runCli(dir.path(), {QStringLiteral("current")}).out, "CA649\n");

    const CliRun unknown = runCli(dir.path(), {QStringLiteral("current"), QStringLiteral("NOSUCHGAME")});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(lineCount(unknown.err), 1);
    EXPECT_EQ(runCli(dir.path(), {QStringLiteral("current")}).out, "CA649\n");
}

TEST(Cli, DrawsOfARangeOldestFirstWithEmptyBonusCells)
{
    QTemporaryDir dir;
    const CliRun run =
        runCli(dir.path(), {QStringLiteral("draws"), QStringLiteral("--game"), QStringLiteral("CA649"),
                            QStringLiteral("--from"), QStringLiteral("2024-10-26"), QStringLiteral("--to"),
                            QStringLiteral("2024-10-30")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n"
                       "2024-10-26,7,16,19,25,28,29,15,\n"
                       "2024-10-30,4,9,14,17,30,44,3,\n");

    const CliRun all = runCli(dir.path(), {QStringLiteral("draws"), QStringLiteral("--game=BRMEGASENA")});
    EXPECT_EQ(lineCount(all.out), 1 + 2954);
    EXPECT_TRUE(all.out.startsWith(
        "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n1996-03-11,4,5,30,33,41,52,,\n"));
}

TEST(Cli, ImportAddsGoodFilesAndCountsDatesAlreadyStored)
{
    QTemporaryDir dir;
    const QString file = writeFile(dir, QStringLiteral("new.csv"),
                                   kHeader + "2024-11-02,1,2,3,4,5,6,7,\n2024-11-06,3,9,18,27,36,45,1,\n"
                                             "2024-11-09,2,4,8,16,32,48,,\n");
    const CliRun run = runCli(
        dir.path(), {QStringLiteral("import"), QStringLiteral("--game"), QStringLiteral("CA649"), file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "imported 2, skipped 1 already stored\n");

    const CliRun draws =
        runCli(dir.path(), {QStringLiteral("draws"), QStringLiteral("--game"), QStringLiteral("CA649"),
                            QStringLiteral("--from"), QStringLiteral("2024-11-02")});
    EXPECT_EQ(draws.out, "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n"
                         "2024-11-02,7,13,37,42,46,47,48,\n" // the stored draw is kept as it was
                         "2024-11-06,3,9,18,27,36,45,1,\n"
                         "2024-11-09,2,4,8,16,32,48,,\n");

    const CliRun again = runCli(
        dir.path(), {QStringLiteral("import"), QStringLiteral("--game"), QStringLiteral("CA649"), file});
    EXPECT_EQ(again.out, "imported 0, skipped 3 already stored\n");
}

TEST(Cli, ImportOfAFileWithABadRowAddsNothingAndNamesTheLine)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(dir.path(), {QStringLiteral("current"), QStringLiteral("USMWL42")}).exitCode, 0);
    const QString file = writeFile(dir, QStringLiteral("bad.csv"),
                                   kHeader + "2030-01-01,1,2,3,4,5,6,,\n2030-01-04,1,2,3,4,5,43,,\n");
    const CliRun run = runCli(dir.path(), {QStringLiteral("import"), file}); // the current game, N = 42
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(lineCount(run.err), 1);
    EXPECT_TRUE(run.err.contains("line 3")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    const CliRun draws = runCli(dir.path(), {QStringLiteral("draws")});
    EXPECT_EQ(draws.out, "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n");
}

TEST(Cli, WrongUsageExitsWithTwoAndTheUsage)
{
    QTemporaryDir dir;
    const QStringList wrong[] = {
        {},
        {QStringLiteral("nonsense")},
        {QStringLiteral("draws"), QStringLiteral("--from"), QStringLiteral("2024-13-01")},
        {QStringLiteral("draws"), QStringLiteral("--bogus")},
        {QStringLiteral("import")},
        {QStringLiteral("games"), QStringLiteral("extra")},
    };
    for (const QStringList& arguments : wrong) {
        const CliRun run = runCli(dir.path(), arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("usage: kestrelwing-cli")) << run.err.toStdString();
    }
    const CliRun help = runCli(dir.path(), {QStringLiteral("import"), QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("import [--game SHORT] FILE.csv"));
}

TEST(Cli, AMissingFileIsAFailureNotAUsageError)
{
    QTemporaryDir dir;
    const CliRun run =
        runCli(dir.path(), {QStringLiteral("import"), dir.filePath(QStringLiteral("missing.csv"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(lineCount(run.err), 1);
}

TEST(Cli, MessagesQuoteOnlyTheStartOfWhatWasTypedOnOneLine)
{
    QTemporaryDir dir;
    const QString huge = QString(1 << 20, QLatin1Char('x'));
    const QString twoLines = QStringLiteral("2024-01-01\nforged line");
    for (const QStringList& arguments :
         {QStringList{"draws", "--from", huge}, QStringList{"draws", "--to", twoLines},
          QStringList{"current", huge}, QStringList{"current", twoLines}, QStringList{huge},
          QStringList{"view", twoLines, "--out", "v.csv"},
          QStringList{"select", "--n", "49", "--pool", huge, "--mode", "all", "--out", "x.bin"}}) {
        const CliRun run = runCli(dir.path(), arguments);
        EXPECT_NE(run.exitCode, 0);
        const QByteArray first = run.err.left(run.err.indexOf('\n'));
        EXPECT_LT(first.size(), 300) << first.left(300).toStdString();
        EXPECT_FALSE(run.err.contains("forged line\n")) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("\nforged line")) << run.err.toStdString();
    }
}
