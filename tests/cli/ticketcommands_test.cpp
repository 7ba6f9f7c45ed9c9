#include "clirunner.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

const QByteArray kHeader = "date,numbers,tickets,cost,match6,match5b,match5,match4,match3,won\n";

QStringList game(QStringList arguments)
{
    return arguments << QStringLiteral("--game") << QStringLiteral("AUSATLOTTO");
}

} // namespace

// Saturday Lotto, two bonus numbers: 2025-12-13 06 17 20 28 32 35 (25 41), 2025-12-20 08 19 31 32 41 43
// (6 14), 2025-12-27 03 05 20 26 28 40 (22 42); played here at the five tiers of today in place of its
// own six divisions.
TEST(CliTickets, TheReportCountsEveryTicketInItsBestTierDrawByDraw)
{
    QTemporaryDir dir;
    CliRun run = runCli(dir.path(), game({"tickets", "prizes", "--tiers", "pick-six", "--set",
                                          "match6=2000000", "--set", "match5b=5000.50", "--set", "match4=40",
                                          "--set", "match3=12.25", "--cost", "1.20"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              "match6,2000000.00\nmatch5b,5000.50\nmatch5,0.00\nmatch4,40.00\nmatch3,12.25\ncost,1.20\n");

    // For 2025-12-20, 2025-12-27 and the draw after them: six on the 27th; five and the second bonus on
    // the 27th; five on the 20th; three on the 20th.
    const QString file = writeFile(dir, "week.txt",
                                   " 03 05 20 26 28 40\r\n 03 05 20 26 28 42\r\n 08 19 31 32 41 44\r\n"
                                   " 06 08 19 31 40 45\r\n");
    run = runCli(dir.path(), game({"tickets", "add", "--draw", "2025-12-14", "--draws", "3", "--in", file}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "recorded 4 tickets\n");
    // For 2025-12-13: four numbers; five and the first bonus.
    run = runCli(dir.path(), game({"tickets", "add", "--draw", "2025-12-13", "--numbers",
                                   "6,17,20,28,1,2;32,35,41,17,6,20"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "recorded 2 tickets\n");

    run = runCli(dir.path(), game({"tickets", "report"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, kHeader + "2025-12-13,06 17 20 28 32 35,2,2.40,0,1,0,1,0,5040.50\n"
                                 "2025-12-20,08 19 31 32 41 43,4,4.80,0,0,1,0,1,12.25\n"
                                 "2025-12-27,03 05 20 26 28 40,4,4.80,1,1,0,0,0,2005000.50\n"
                                 "total,,10,12.00,1,2,1,1,1,2010053.25\n"
                                 "balance,,,2010041.25\n");
    EXPECT_TRUE(run.err.contains("no prize is set for match5")); // what was won is a lower bound

    run = runCli(dir.path(), game({"tickets", "report", "--from", "2025-12-14", "--to", "2025-12-27"}));
    EXPECT_EQ(run.out, kHeader + "2025-12-20,08 19 31 32 41 43,4,4.80,0,0,1,0,1,12.25\n"
                                 "2025-12-27,03 05 20 26 28 40,4,4.80,1,1,0,0,0,2005000.50\n"
                                 "total,,8,9.60,1,1,1,0,1,2005012.75\n"
                                 "balance,,,2005003.15\n");
    run = runCli(dir.path(), game({"tickets", "report", "--from", "2026-01-01"}));
    EXPECT_EQ(run.out, kHeader + "total,,0,0.00,0,0,0,0,0,0.00\nbalance,,,0.00\n");

    // The third draw of the file's tickets arrives: they are scored against it at once.
    const QString draws = writeFile(dir, "new.csv",
                                    "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n"
                                    "2026-01-03,8,19,31,32,41,44,1,2\n");
    ASSERT_EQ(runCli(dir.path(), game({"import", draws})).exitCode, 0);
    run = runCli(dir.path(), game({"tickets", "report", "--from", "2026-01-01"}));
    EXPECT_EQ(run.out, kHeader + "2026-01-03,08 19 31 32 41 44,4,4.80,1,0,0,0,1,2000012.25\n"
                                 "total,,4,4.80,1,0,0,0,1,2000012.25\n"
                                 "balance,,,2000007.45\n");
}

TEST(CliTickets, AMalformedSetIsRefusedWholeAndNamed)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(dir.path(), game({"tickets", "add", "--draw", "2025-12-13", "--numbers", "1,2,3,4,5,6"}))
                  .exitCode,
              0);
    const QByteArray before = runCli(dir.path(), game({"tickets", "report"})).out;

    const QString file = writeFile(dir, "bad.txt", " 01 02 03 04 05 06\r\n 01 02 03 04 05 46\r\n");
    CliRun run = runCli(dir.path(), game({"tickets", "add", "--draw", "2025-12-13", "--in", file}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("line 2 \" 01 02 03 04 05 46\" is not six distinct numbers in 1..45"))
        << run.err.toStdString();
    const QString records =
        writeFile(dir, "bad.dat", QByteArray("\x01\x02\x03\x04\x05\x06\x01\x02\x03\x03\x05\x06", 12));
    run = runCli(dir.path(), game({"tickets", "add", "--draw", "2025-12-13", "--in", records}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("record 2 is not six distinct ascending numbers in 1..45"))
        << run.err.toStdString();
    run = runCli(dir.path(),
                 game({"tickets", "add", "--draw", "2025-12-13", "--numbers", "1,2,3,4,5,6;1,2,3,4,5"}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Ticket 2 \"1,2,3,4,5\"")) << run.err.toStdString();

    EXPECT_EQ(runCli(dir.path(), game({"tickets", "report"})).out, before);
}

TEST(CliTickets, RefusesDatesCountsAndAmountsThatCannotBe)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(dir.path(), game({"tickets", "prizes", "--tiers", "pick-six"})).exitCode, 0);
    const std::pair<QStringList, int> cases[] = {
        {{"tickets", "add", "--draw", "1986-08-23", "--numbers", "1,2,3,4,5,6"}, 1}, // before the first draw
        {{"tickets", "add", "--draw", "2025-12-13", "--draws", "0", "--numbers", "1,2,3,4,5,6"}, 1},
        {{"tickets", "add", "--draw", "2025-13-13", "--numbers", "1,2,3,4,5,6"}, 2},
        {{"tickets", "add", "--draw", "2025-12-13"}, 2},
        {{"tickets", "add", "--numbers", "1,2,3,4,5,6"}, 2},
        {{"tickets", "prizes", "--set", "match3=-1"}, 1},
        {{"tickets", "prizes", "--set", "match3=1.005"}, 1},
        {{"tickets", "prizes", "--cost", "two"}, 1},
        {{"tickets", "prizes", "--set", "match2=1"}, 2},
        {{"tickets"}, 2},
    };
    for (const auto& [arguments, exitCode] : cases) {
        const CliRun run = runCli(dir.path(), game(arguments));
        EXPECT_EQ(run.exitCode, exitCode) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.count('\n') == 1, exitCode == 1) << run.err.toStdString();
    }
    EXPECT_EQ(runCli(dir.path(), game({"tickets", "report"})).out,
              kHeader + "total,,0,0.00,0,0,0,0,0,0.00\nbalance,,,0.00\n");
    EXPECT_EQ(runCli(dir.path(), game({"tickets", "prizes"})).out,
              "match6,0.00\nmatch5b,0.00\nmatch5,0.00\nmatch4,0.00\nmatch3,0.00\ncost,0.00\n");
}

// Lotto 6/49: 2024-10-30 04 09 14 17 30 44 (bonus 03), 2024-11-02 07 13 37 42 46 47 (bonus 48).
TEST(CliTickets, AGameWithAListOfItsOwnIsReportedAtItsOperatorsTiers)
{
    QTemporaryDir dir;
    CliRun run = runCli(dir.path(), {"tickets", "prizes", "--game", "CA649", "--set", "m2=3", "--set",
                                     "m2b=5", "--set", "m5b=250000.50", "--cost", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "m6,0.00\nm5b,250000.50\nm5,0.00\nm4,0.00\nm3,0.00\nm2b,5.00\nm2,3.00\ncost,3.00\n");
    // Two numbers and the bonus on the 30th; three numbers.
    ASSERT_EQ(runCli(dir.path(), {"tickets", "add", "--game", "CA649", "--draw", "2024-10-30", "--numbers",
                                  "3,4,9,20,21,22;4,9,14,20,21,22"})
                  .exitCode,
              0);
    // Five and the bonus, two, two and the bonus, nothing.
    ASSERT_EQ(runCli(dir.path(), {"tickets", "add", "--game", "CA649", "--draw", "2024-11-02", "--numbers",
                                  "7,13,37,42,46,48;1,2,3,4,7,13;1,2,3,7,13,48;1,2,3,4,5,6"})
                  .exitCode,
              0);
    run = runCli(dir.path(), {"tickets", "report", "--game", "CA649", "--from", "2024-10-30"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "date,numbers,tickets,cost,m6,m5b,m5,m4,m3,m2b,m2,won\n"
                       "2024-10-30,04 09 14 17 30 44,2,6.00,0,0,0,0,1,1,0,5.00\n"
                       "2024-11-02,07 13 37 42 46 47,4,12.00,0,1,0,0,0,1,1,250008.50\n"
                       "total,,6,18.00,0,1,0,0,1,2,1,250013.50\n"
                       "balance,,,249995.50\n");
    EXPECT_TRUE(run.err.contains("no prize is set for m3 of CA649")) << run.err.toStdString();

    // Played at today's five the same tickets count as they always did; the prizes of the tiers both
    // lists have stay where they are.
    run = runCli(dir.path(),
                 {"tickets", "prizes", "--game", "CA649", "--tiers", "pick-six", "--set", "match3=10"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "match6,0.00\nmatch5b,250000.50\nmatch5,0.00\nmatch4,0.00\nmatch3,10.00\ncost,3.00\n");
    run = runCli(dir.path(), {"tickets", "report", "--game", "CA649", "--from", "2024-10-30"});
    EXPECT_EQ(run.out, "date,numbers,tickets,cost,match6,match5b,match5,match4,match3,won\n"
                       "2024-10-30,04 09 14 17 30 44,2,6.00,0,0,0,0,1,10.00\n"
                       "2024-11-02,07 13 37 42 46 47,4,12.00,0,1,0,0,0,250000.50\n"
                       "total,,6,18.00,0,1,0,0,1,250010.50\n"
                       "balance,,,249992.50\n");
    run = runCli(dir.path(), {"tickets", "prizes", "--game", "CA649", "--tiers", "lotto649"});
    EXPECT_EQ(run.out, "m6,0.00\nm5b,250000.50\nm5,0.00\nm4,0.00\nm3,10.00\nm2b,0.00\nm2,0.00\ncost,3.00\n");
}

// Saturday Lotto of 2025-12-27: 03 05 20 26 28 40, supplementaries 22 and 42.
TEST(CliTickets, SaturdayLottoPaysThreeNumbersOnlyWithASupplementaryAndOneOrTwoWithBoth)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(dir.path(), game({"tickets", "add", "--draw", "2025-12-27", "--numbers",
                                       "1,3,5,20,22,41;1,2,3,5,22,42;1,2,3,5,20,41"}))
                  .exitCode,
              0);
    const CliRun run = runCli(dir.path(), game({"tickets", "report", "--from", "2025-12-27"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "date,numbers,tickets,cost,m6,m5b,m5,m4,m3b,m1-2b2,won\n"
                       "2025-12-27,03 05 20 26 28 40,3,0.00,0,0,0,0,1,1,0.00\n"
                       "total,,3,0.00,0,0,0,0,1,1,0.00\n"
                       "balance,,,0.00\n");
    EXPECT_TRUE(run.err.contains("no prize is set for m3b and m1-2b2 of AUSATLOTTO"))
        << run.err.toStdString();
}

TEST(CliTickets, AListOfTiersIsOneThatFitsTheGame)
{
    QTemporaryDir dir;
    CliRun run = runCli(dir.path(), game({"tickets", "prizes", "--tiers", "keno"}));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(
        run.err.contains("--tiers takes one of powerball, euromillions, lottomax, ozlotto, saturdaylotto, "
                         "lotto649, uklotto, megasena, lottotexas, pick-six, not \"keno\""))
        << run.err.toStdString();
    // Lotto 6/49 draws one bonus number: Saturday Lotto's division 6 asks for both.
    run = runCli(dir.path(), {"tickets", "prizes", "--game", "CA649", "--tiers", "saturdaylotto"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("The prize tiers of Saturday Lotto do not fit Lotto 6/49"))
        << run.err.toStdString();
    // A tier of another list than the game's.
    run = runCli(dir.path(), game({"tickets", "prizes", "--set", "match3=1"}));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("a tier of m6, m5b, m5, m4, m3b, m1-2b2, not \"match3=1\""))
        << run.err.toStdString();
    EXPECT_EQ(runCli(dir.path(), game({"tickets", "prizes"})).out,
              "m6,0.00\nm5b,0.00\nm5,0.00\nm4,0.00\nm3b,0.00\nm1-2b2,0.00\ncost,0.00\n");
}

// The largest amounts the book takes cannot take its sums past what they hold: a set that would is
// refused, however it is split, and so are prizes that would. Both games are played at the five tiers
// of today.
TEST(CliTickets, TheSumsOfTheBookCannotOverflow)
{
    QTemporaryDir dir;
    const QStringList largest = {"--tiers",         "pick-six", "--cost",
                                 "999999999999.99", "--set",    "match6=999999999999.99"};
    CliRun run = runCli(dir.path(), game(QStringList{"tickets", "prizes"} + largest));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString all = writeFile(dir, "all.txt", QByteArray(" 03 05 20 26 28 40\r\n").repeated(100'000));
    run = runCli(dir.path(), game({"tickets", "add", "--draw", "2025-12-27", "--in", all}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "kestrelwing-cli: These tickets would take the sums of the ticket book of Saturday Lotto "
              "past 92233720368547758.07, the most it can count; no ticket was recorded.\n");

    const QString half = writeFile(dir, "half.txt", QByteArray(" 03 05 20 26 28 40\r\n").repeated(46'000));
    run = runCli(dir.path(), game({"tickets", "add", "--draw", "2025-12-27", "--in", half}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    run = runCli(dir.path(), game({"tickets", "add", "--draw", "2025-12-27", "--in", half}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    run = runCli(dir.path(), game({"tickets", "add", "--draw", "2025-12-27", "--in", half}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("no ticket was recorded")) << run.err.toStdString();

    run = runCli(dir.path(), game({"tickets", "report", "--from", "2025-12-27"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, kHeader + "2025-12-27,03 05 20 26 28 40,92000,91999999999999080.00,92000,0,0,0,0,"
                                 "91999999999999080.00\n"
                                 "total,,92000,91999999999999080.00,92000,0,0,0,0,91999999999999080.00\n"
                                 "balance,,,0.00\n");
    // Prizes that would take the sums of the tickets recorded past what they hold are not set.
    const QStringList canada = {"--game", "CA649"};
    ASSERT_EQ(runCli(dir.path(), QStringList{"tickets", "prizes", "--tiers", "pick-six"} + canada).exitCode,
              0);
    run = runCli(dir.path(), QStringList{"tickets", "add", "--draw", "2024-11-02", "--in", all} + canada);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    run = runCli(dir.path(), QStringList{"tickets", "prizes", "--set", "match3=999999999999.99"} + canada);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "kestrelwing-cli: These prizes would take the sums of the ticket book of Lotto 6/49 past "
              "92233720368547758.07, the most it can count; the prizes were not changed.\n");
    run = runCli(dir.path(), QStringList{"tickets", "prizes"} + canada);
    EXPECT_EQ(run.out, "match6,0.00\nmatch5b,0.00\nmatch5,0.00\nmatch4,0.00\nmatch3,0.00\ncost,0.00\n");
}

// Powerball of 2026-08-03 (08 30 41 48 54 + 04) and 2026-08-05 (14 20 59 60 61 + 25).
TEST(CliTickets, PowerballTicketsAreTypedWithTheirPowerballAndPaidAtTheOperatorsFixedPrizes)
{
    QTemporaryDir dir;
    const QStringList powerball = {"--game", "USPOWERBALL"};
    CliRun run = runCli(dir.path(), QStringList{"tickets", "prizes"} + powerball);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "m5s1,0.00\nm5s0,1000000.00\nm4s1,50000.00\nm4s0,100.00\nm3s1,100.00\nm3s0,7.00\n"
                       "m2s1,7.00\nm1s1,4.00\nm0s1,4.00\ncost,2.00\n");

    // Four numbers and another ball, then the Powerball alone; the Powerball alone twice; and a draw to come.
    run = runCli(dir.path(), QStringList{"tickets", "add", "--draw", "2026-08-03", "--draws", "3",
                                         "--numbers", "60,1,14,20,59+4; 1,2,3,5,6 + 25"} +
                                 powerball);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "recorded 2 tickets\n");
    run = runCli(dir.path(), QStringList{"tickets", "report", "--from", "2026-08-01"} + powerball);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "date,numbers,tickets,cost,m5s1,m5s0,m4s1,m4s0,m3s1,m3s0,m2s1,m1s1,m0s1,won\n"
                       "2026-08-03,08 30 41 48 54 + 04,2,4.00,0,0,0,0,0,0,0,0,1,4.00\n"
                       "2026-08-05,14 20 59 60 61 + 25,2,4.00,0,0,0,1,0,0,0,0,1,104.00\n"
                       "total,,4,8.00,0,0,0,1,0,0,0,0,2,108.00\n"
                       "balance,,,100.00\n");
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    // A ticket without its Powerball, or with one beyond 26, is none of the game's.
    run = runCli(dir.path(),
                 QStringList{"tickets", "add", "--draw", "2026-08-03", "--numbers", "1,2,3,4,5"} + powerball);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.err.contains("Ticket 1 \"1,2,3,4,5\" is not five distinct numbers in 1..69 + one number in "
                         "1..26"))
        << run.err.toStdString();
    EXPECT_EQ(
        runCli(dir.path(),
               QStringList{"tickets", "add", "--draw", "2026-08-03", "--numbers", "1,2,3,4,5+27"} + powerball)
            .exitCode,
        1);
    // The fixed prizes are changed as any other; the rest stay.
    run = runCli(dir.path(),
                 QStringList{"tickets", "prizes", "--set", "m5s1=20000000", "--cost", "3"} + powerball);
    EXPECT_TRUE(run.out.startsWith("m5s1,20000000.00\nm5s0,1000000.00\n")) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith("cost,3.00\n")) << run.out.toStdString();
}

// Result files of a game of five and a Powerball (a text line each) and of five and two Lucky Stars (records
// of seven bytes) are tickets of those games.
TEST(CliTickets, ResultFilesOfEveryShapeAreTicketsOfTheirGame)
{
    QTemporaryDir dir;
    const QStringList powerball = {"--game", "USPOWERBALL"};
    const QString text = writeFile(dir, "powerball.txt", " 08 30 41 48 54 + 04\r\n 14 20 59 60 61 + 26\r\n");
    CliRun run =
        runCli(dir.path(), QStringList{"tickets", "add", "--draw", "2026-08-03", "--in", text} + powerball);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "recorded 2 tickets\n");
    run = runCli(dir.path(),
                 QStringList{"tickets", "report", "--from", "2026-08-01", "--to", "2026-08-03"} + powerball);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "date,numbers,tickets,cost,m5s1,m5s0,m4s1,m4s0,m3s1,m3s0,m2s1,m1s1,m0s1,won\n"
                       "2026-08-03,08 30 41 48 54 + 04,2,4.00,1,0,0,0,0,0,0,0,0,0.00\n"
                       "total,,2,4.00,1,0,0,0,0,0,0,0,0,0.00\n"
                       "balance,,,-4.00\n");

    const QString records = writeFile(dir, "euro.dat", QByteArray("\x01\x02\x03\x04\x32\x05\x0c", 7));
    run = runCli(dir.path(),
                 {"tickets", "add", "--game", "EUROMILLIONS", "--draw", "2026-08-04", "--in", records});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "recorded 1 tickets\n");
    // Read as one record of Lotto Max, the same seven bytes are not in ascending order: no ticket.
    run = runCli(dir.path(),
                 {"tickets", "add", "--game", "CALOTTOMAX", "--draw", "2026-08-04", "--in", records});
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
}
