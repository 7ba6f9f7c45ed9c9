/*
 * Tests games that do not draw six numbers from one drum, above all those with a second drum. Some
 * tests add a five and two game by command and take it through import, listing, service and
 * download; others use built-in games with the operators' own result files. The shape of a game
 * decides the header and columns of its files, so import, draws and download have to agree on it.
 * Input that does not fit must leave the stored games and draws as they were.
 */
#include "../feed/feedprocess.h"
#include "clirunner.h"
#include "testdatabase.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::FeedProcess;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

// Five numbers of 1..50 and two of 1..12 from the second drum. The list includes the words "games
// add", so it is a whole command and not just options.
const QStringList kAddEurojackpot = {"games",       "add",  "--short",   "EUROJACKPOT", "--name",
                                     "Eurojackpot", "--n",  "50",        "--k",         "5",
                                     "--second",    "2/12", "--country", "Germany"};
const QStringList kGame = {"--game", "EUROJACKPOT"};

QByteArray daysAgo(int days)
{
    // Dates relative to today keep the served draws from ever lying in the future, whenever the
    // test is run.
    return QDate::currentDate().addDays(-days).toString(Qt::ISODate).toLatin1();
}

} // namespace

TEST(CliGameShapes, AFiveAndTwoGameIsAddedImportedAndListed)
{
    QTemporaryDir dir;
    const CliRun added = runCli(dir.path(), kAddEurojackpot);
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    EXPECT_EQ(added.out, "added EUROJACKPOT\n");
    const CliRun games = runCli(dir.path(), {"games"});
    // The last four fields are the shape: 5 main numbers, no bonus number, and 2 of 12 in the
    // second drum.
    EXPECT_TRUE(games.out.endsWith("\n21,EUROJACKPOT,Eurojackpot,50,0,Germany,OK,5,0,2/12\n"))
        << games.out.toStdString();
    // A game with one drum leaves the last field empty, so its line ends with a comma.
    EXPECT_TRUE(games.out.contains("\n5,CA649,Lotto 6/49,49,1,Canada,OK,6,1,\n")) << games.out.toStdString();

    // The Euro Numbers as drawn; the game keeps them ascending.
    const QString file = writeFile(dir, "ej.csv",
                                   "date,n1,n2,n3,n4,n5,s1,s2\n2024-01-05,1,2,3,4,50,9,2\n"
                                   "2024-01-09,10,20,30,40,45,1,12\n");
    const CliRun imported = runCli(dir.path(), QStringList{"import"} + kGame + QStringList{file});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, "imported 2, skipped 0 already stored\n");
    const QByteArray draws =
        "date,n1,n2,n3,n4,n5,s1,s2\n2024-01-05,1,2,3,4,50,2,9\n2024-01-09,10,20,30,40,45,1,12\n";
    // The added game starts without any draws, so the listing holds just the two imported rows.
    EXPECT_EQ(runCli(dir.path(), QStringList{"draws"} + kGame).out, draws);
    // The date lies between the two draws and is a lower limit, so only the later one is listed.
    EXPECT_EQ(runCli(dir.path(), QStringList{"draws"} + kGame + QStringList{"--from", "2024-01-06"}).out,
              "date,n1,n2,n3,n4,n5,s1,s2\n2024-01-09,10,20,30,40,45,1,12\n");

    // What draws writes, import reads: the draws stored already are skipped.
    const QString again = writeFile(dir, "again.csv", draws);
    EXPECT_EQ(runCli(dir.path(), QStringList{"import"} + kGame + QStringList{again}).out,
              "imported 0, skipped 2 already stored\n");

    // A file whose one row does not fit adds nothing, naming the row.
    const QString bad = writeFile(
        dir, "bad.csv", "date,n1,n2,n3,n4,n5,s1,s2\n2024-01-12,1,2,3,4,5,6,7\n2024-01-16,1,2,3,4,5,6,13\n");
    const CliRun refused = runCli(dir.path(), QStringList{"import"} + kGame + QStringList{bad});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(
        refused.err.contains("line 3: the second drum's two numbers must be distinct and within 1..12"))
        << refused.err.toStdString();
    // The sound row must not be stored either: a file is imported as a whole or not at all.
    EXPECT_EQ(runCli(dir.path(), QStringList{"draws"} + kGame).out, draws);
    // A file of today's layout is not this game's.
    const QString sixes =
        writeFile(dir, "sixes.csv", "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n2024-01-12,1,2,3,4,5,6,,\n");
    // The message spells out the header that this game needs, built from its five main and two
    // second-drum numbers.
    EXPECT_TRUE(runCli(dir.path(), QStringList{"import"} + kGame + QStringList{sixes})
                    .err.contains("line 1: the first line must be the header date,n1,n2,n3,n4,n5,s1,s2"));
}

TEST(CliGameShapes, AGameThatCannotBeIsRefusedAndNothingIsAdded)
{
    QTemporaryDir dir;
    // The game also has to be there for the case below in which the name Eurojackpot is taken.
    ASSERT_EQ(runCli(dir.path(), kAddEurojackpot).exitCode, 0);
    // Taken after the setup and compared once at the end, so a game added by any of the refused
    // commands would show.
    const QByteArray before = runCli(dir.path(), {"games"}).out;
    // The arguments are well formed here but the game is not possible, which gives exit code 1.
    // Short names are compared without regard to case, as ca649 collides with CA649. The two PB
    // cases test either half of --second: 1/91 has too many balls, 3/26 draws too many.
    const struct {
        QStringList arguments;
        const char* message;
    } refused[] = {
        {{"--short", "ca649", "--name", "Lotto", "--n", "49"},
         "The short name ca649 is taken: Lotto 6/49 has it."},
        {{"--short", "EJ2", "--name", "Eurojackpot", "--n", "50"},
         "The name Eurojackpot is taken: EUROJACKPOT has it."},
        {{"--short", "OZ", "--name", "Oz Lotto", "--n", "99", "--k", "7"},
         "No game can have this shape: its BallCount 99 is outside 8..90."},
        {{"--short", "OZ", "--name", "Oz Lotto", "--n", "47", "--k", "7", "--bonus", "4"},
         "No game can have this shape: its BounCount 4 is outside 0..3."},
        {{"--short", "L4", "--name", "Four", "--n", "40", "--k", "4"},
         "No game can have this shape: its MainCount 4 is outside 5..7."},
        {{"--short", "PB", "--name", "Power", "--n", "69", "--k", "5", "--second", "1/91"},
         "No game can have this shape: its second-drum BallCount 91 is outside 2..90."},
        {{"--short", "PB", "--name", "Power", "--n", "69", "--k", "5", "--second", "3/26"},
         "No game can have this shape: its second-drum count 3 is outside 0..2."},
        {{"--short", "P B", "--name", "Power", "--n", "69"},
         "The short name \"P B\" is not 1 to 20 letters, digits and underscores starting with a letter."},
    };
    for (const auto& test : refused) {
        const CliRun run = runCli(dir.path(), QStringList{"games", "add"} + test.arguments);
        EXPECT_EQ(run.exitCode, 1) << test.message;
        EXPECT_EQ(run.err, "kestrelwing-cli: " + QByteArray(test.message) + "\n");
        EXPECT_TRUE(run.out.isEmpty());
    }
    // These fail as usage errors with exit code 2: no short name, no name, a count that is not a
    // number, and a second drum without the slash and its size.
    for (const QStringList& wrong :
         {QStringList{"--name", "X", "--n", "40"}, QStringList{"--short", "X", "--n", "40"},
          QStringList{"--short", "X", "--name", "X", "--n", "forty"},
          QStringList{"--short", "X", "--name", "X", "--n", "40", "--second", "1"}}) {
        EXPECT_EQ(runCli(dir.path(), QStringList{"games", "add"} + wrong).exitCode, 2)
            << wrong.join(' ').toStdString();
    }
    EXPECT_EQ(runCli(dir.path(), {"games"}).out, before);
}

TEST(CliGameShapes, TheFeedServesAndTheDownloadStoresAGameWithASecondDrum)
{
    QTemporaryDir served;
    ASSERT_EQ(runCli(served.path(), kAddEurojackpot).exitCode, 0);
    // Three draws, oldest first, with the second-drum numbers already ascending, so that they are
    // stored as written.
    const QByteArray rows = daysAgo(40) + ",5,14,27,33,48,4,8\n" + daysAgo(5) + ",1,2,3,4,50,2,9\n" +
                            daysAgo(1) + ",10,20,30,40,45,1,12\n";
    const QString history = writeFile(served, "history.csv", "date,n1,n2,n3,n4,n5,s1,s2\n" + rows);
    ASSERT_EQ(runCli(served.path(), QStringList{"import"} + kGame + QStringList{history}).exitCode, 0);
    const FeedProcess feed(QFileInfo(QStringLiteral(KW_CLI_PATH)).absolutePath() +
                               QStringLiteral("/kestrelwing-feed"),
                           served.path());
    ASSERT_FALSE(feed.baseUrl().isEmpty());

    QTemporaryDir dir;
    // The game is not built in, so the client's folder has to be given it separately, with the
    // same shape as on the service.
    ASSERT_EQ(runCli(dir.path(), kAddEurojackpot).exitCode, 0);
    // The client starts with the oldest of the three served draws, which leaves 3 - 1 = 2 to be
    // added.
    const QString first =
        writeFile(dir, "first.csv", "date,n1,n2,n3,n4,n5,s1,s2\n" + daysAgo(40) + ",5,14,27,33,48,4,8\n");
    ASSERT_EQ(runCli(dir.path(), QStringList{"import"} + kGame + QStringList{first}).exitCode, 0);
    const CliRun run =
        runCli(dir.path(), QStringList{"download"} + kGame + QStringList{"--base-url", feed.baseUrl()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "added 2\n");
    // Comparing whole listings covers the dates, both drums and the order, and shows that the draw
    // stored beforehand was not doubled.
    EXPECT_EQ(runCli(dir.path(), QStringList{"draws"} + kGame).out,
              runCli(served.path(), QStringList{"draws"} + kGame).out);
}

TEST(CliGameShapes, TheOperatorsFilesAgreeWithTheBuiltInHistories)
{
    QTemporaryDir dir;
    const QString fixtures = QStringLiteral(KW_SOURCE_DIR "/tests/fixtures/official/");
    // One file is read for two games, and EUROMILLIONS is checked against two files. All runs
    // share one folder, so a draw added by one of them would stay for the next.
    const struct {
        const char* game;
        const char* file;
    } updates[] = {{"USPOWERBALL", "USPOWERBALL_ny.csv"},         {"USMEGAMILLIONS", "USMEGAMILLIONS_ny.csv"},
                   {"USMEGAMILLIONS17", "USMEGAMILLIONS_ny.csv"}, {"EUROMILLIONS", "EUROMILLIONS_fdj.csv"},
                   {"EUROMILLIONS", "EUROMILLIONS_fdj_2016.csv"}, {"CALOTTOMAX", "CALOTTOMAX.csv"}};
    for (const auto& update : updates) {
        // Every draw of the file is stored already, with the same numbers in each drum.
        const CliRun run = runCli(
            dir.path(), {"update", "--game", update.game, "--file", fixtures + QLatin1String(update.file)});
        EXPECT_EQ(run.exitCode, 0) << update.game << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, "added 0\n") << update.game;
    }
}

TEST(CliGameShapes, AnUpdateFromNewYorksFileAddsThePowerballDrawsNotStoredYet)
{
    QTemporaryDir dir;
    // The database must exist before SQL can work on it; this first run creates it with the
    // built-in draws.
    ASSERT_EQ(runCli(dir.path(), {"games"}).exitCode, 0);
    // Opens a gap at the end of the history. Dates are stored as year-month-day text, so comparing
    // them as text follows the calendar.
    kw::testing::execSql(dir.filePath("data/db.sqlite"),
                         "DELETE FROM USPOWERBALL WHERE ItemNo > '2026-06-30'");
    const CliRun run =
        runCli(dir.path(), {"update", "--game", "USPOWERBALL", "--file",
                            QStringLiteral(KW_SOURCE_DIR "/tests/fixtures/official/USPOWERBALL_ny.csv")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "added 5\n");
    // Starting the day after the cut lists just the refilled gap: the draws of 1, 4, 6, 8 and 11
    // July.
    EXPECT_EQ(runCli(dir.path(), {"draws", "--game", "USPOWERBALL", "--from", "2026-07-01"}).out,
              "date,n1,n2,n3,n4,n5,s1\n2026-07-01,2,6,26,39,68,6\n2026-07-04,17,38,46,50,69,20\n"
              "2026-07-06,17,44,63,66,67,4\n2026-07-08,12,29,37,43,55,18\n2026-07-11,8,10,14,45,59,5\n");
}

TEST(CliGameShapes, TheSecondDrumHasStatisticsOfItsOwn)
{
    QTemporaryDir dir;
    const CliRun run = runCli(dir.path(), {"stats", "--game", "USPOWERBALL", "--drum", "second"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.split('\n');
    // The last line read below is index 28: a header, 26 numbers, an empty line and the header of
    // the second table. A shorter output must stop the test here.
    ASSERT_GT(lines.size(), 28);
    EXPECT_EQ(lines[0], "number,count,expected,z,p,p_holm");
    // 1390 draws of one Powerball each, of 1..26.
    int total = 0;
    for (int number = 1; number <= 26; ++number) {
        const QList<QByteArray> cells = lines[number].split(',');
        EXPECT_EQ(cells[0].toInt(), number);
        // With every ball equally likely the expected count is 1390 / 26 = 53.4615, the same for
        // each number.
        EXPECT_EQ(cells[2], "53.4615");
        total += cells[1].toInt();
    }
    // A draw adds one to exactly one count, so the counts must sum to the number of draws; a main
    // number counted by mistake would break this.
    EXPECT_EQ(total, 1390);
    EXPECT_EQ(lines[27], "");
    EXPECT_EQ(lines[28], "chi2,df,p");
}
