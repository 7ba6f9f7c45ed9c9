/*
 * Checks the CSV that `odds` prints for one ticket or for a file of tickets, against counts worked
 * out by combinatorics. Prizes, price and the list of tiers are set with `tickets prizes` in a
 * temporary folder, and a later `odds` run on the same folder picks them up. The tests that need
 * the five common tiers therefore call chooseTodaysFive before anything else, while the last two
 * leave the games at their own lists. Files that cannot be used and wrong options are told apart
 * by exit code.
 */
#include "clirunner.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

// `ways` counts the winning outcomes among all draws, `one_in` is the inverse of the probability,
// and `expected` is the prize times the probability, summed in the `total` row.
const QByteArray kHeader = "tier,ways,probability,one_in,prize,expected\n";

/// Makes the game's tickets play at the five tiers of today, which every game without a list of its
/// own has, in place of the game's own list.
void chooseTodaysFive(const QTemporaryDir& dir, const char* game)
{
    // A failed ASSERT leaves only this helper, not the test that called it: the test is marked as
    // failed but still runs on.
    ASSERT_EQ(runCli(dir.path(), {"tickets", "prizes", "--game", game, "--tiers", "pick-six"}).exitCode, 0);
}

} // namespace

// Lotto 6/49 with its bonus number: 13,983,816 main draws x 43 bonus numbers.
TEST(CliOdds, EachTierOfOneTicketWithThePrizesAndThePriceOfTheTicketBook)
{
    QTemporaryDir dir;
    chooseTodaysFive(dir, "CA649");
    CliRun run = runCli(dir.path(), {"odds", "--game", "CA649"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Five of the six numbers come up in 6 x 43 = 258 main draws. The bonus is the ticket's sixth
    // number in one of 43 outcomes, giving 258 ways for match5b, and another number in 42, giving
    // 10,836 for match5. Without a price there is nothing to divide by, so the `return` row stays
    // blank.
    EXPECT_EQ(run.out, kHeader + "match6,43,7.15112e-08,13983816.00,0.00,0.0000\n"
                                 "match5b,258,4.29067e-07,2330636.00,0.00,0.0000\n"
                                 "match5,10836,1.80208e-05,55491.33,0.00,0.0000\n"
                                 "match4,582435,0.00096862,1032.40,0.00,0.0000\n"
                                 "match3,10613260,0.0176504,56.66,0.00,0.0000\n"
                                 "total,11206832,0.0186375,53.66,,0.0000\n"
                                 "return,,,,,\n");

    ASSERT_EQ(
        runCli(dir.path(), {"tickets", "prizes", "--game", "CA649", "--set", "match6=5000000", "--set",
                            "match5b=250000.50", "--set", "match4=10", "--set", "match3=5", "--cost", "3"})
            .exitCode,
        0);
    run = runCli(dir.path(), {"odds", "--game", "CA649"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // match6 is worth 5,000,000 x 7.15112e-08 = 0.3576. The printed rows add up to 0.5629, but the
    // total is summed before rounding and reads 0.5628; divided by the price of 3 it gives the
    // return of 0.1876. match5 was given no prize and keeps 0.00.
    EXPECT_EQ(run.out, kHeader + "match6,43,7.15112e-08,13983816.00,5000000.00,0.3576\n"
                                 "match5b,258,4.29067e-07,2330636.00,250000.50,0.1073\n"
                                 "match5,10836,1.80208e-05,55491.33,0.00,0.0000\n"
                                 "match4,582435,0.00096862,1032.40,10.00,0.0097\n"
                                 "match3,10613260,0.0176504,56.66,5.00,0.0883\n"
                                 "total,11206832,0.0186375,53.66,,0.5628\n"
                                 "return,,,,,0.1876\n");
}

TEST(CliOdds, AGameWithoutABonusNumberNeverReachesFivePlusBonus)
{
    QTemporaryDir dir;
    chooseTodaysFive(dir, "TXLOTTO");
    const CliRun run = runCli(dir.path(), {"odds", "--game", "TXLOTTO"}); // 6 of 54, no bonus
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Index 0 is the header, so the tiers begin at index 1.
    const QList<QByteArray> lines = run.out.split('\n');
    EXPECT_EQ(lines.at(1), "match6,1,3.87189e-08,25827165.00,0.00,0.0000");
    // A tier that cannot be hit keeps its row, so the row positions stay the same from game to
    // game. Its `one_in` is blank because zero ways have no inverse.
    EXPECT_EQ(lines.at(2), "match5b,0,0,,0.00,0.0000");
    EXPECT_EQ(lines.at(3), "match5,288,1.1151e-05,89677.66,0.00,0.0000");
}

TEST(CliOdds, ASetOfTicketsAddsItsTicketsInEachTierAndCountsTheDrawsWhereAnyWins)
{
    QTemporaryDir dir;
    chooseTodaysFive(dir, "CA649");
    ASSERT_EQ(runCli(dir.path(), {"tickets", "prizes", "--game", "CA649", "--set", "match6=5000000", "--set",
                                  "match4=10", "--cost", "3"})
                  .exitCode,
              0);
    // Two tickets without a number in common: both win in the C(6, 3) x C(6, 3) = 400 main draws that
    // hold three numbers of each, so any wins in 2 x 11,206,832 - 400 x 43 draws.
    const QString file = writeFile(dir, "two.txt", " 01 02 03 04 05 06\r\n 07 08 09 10 11 12\r\n");
    CliRun run = runCli(dir.path(), {"odds", "--game", "CA649", "--in", file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Tier rows add the tickets up, so match6 has 2 x 43 = 86 ways, while `total` counts a draw
    // once however many tickets win in it; the five rows together exceed it by 400 x 43 = 17,200.
    // The return divides by the cost of both tickets: 0.7345 / (2 x 3) = 0.1224.
    EXPECT_EQ(run.out, kHeader + "match6,86,1.43022e-07,6991908.00,5000000.00,0.7151\n"
                                 "match5b,516,8.58135e-07,1165318.00,0.00,0.0000\n"
                                 "match5,21672,3.60417e-05,27745.67,0.00,0.0000\n"
                                 "match4,1164870,0.00193724,516.20,10.00,0.0194\n"
                                 "match3,21226520,0.0353008,28.33,0.00,0.0000\n"
                                 "total,22396464,0.0372465,26.85,,0.7345\n"
                                 "return,,,,,0.1224\n");

    // The same tickets as 6-byte records; a ticket played twice counts twice in its tiers, once in the
    // draws where any wins.
    const QString records = writeFile(dir, "three.bin",
                                      QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c"
                                                 "\x01\x02\x03\x04\x05\x06",
                                                 18));
    run = runCli(dir.path(), {"odds", "--game", "CA649", "--in", records});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.split('\n');
    // Three tickets at 43 ways each make 129, the repeated one included.
    EXPECT_TRUE(lines.at(1).startsWith("match6,129,")) << lines.at(1).toStdString();
    // The repeated ticket wins in no draw that the first two did not already win in, so this row
    // matches that of the text file.
    EXPECT_TRUE(lines.at(6).startsWith("total,22396464,0.0372465,26.85,,")) << lines.at(6).toStdString();
}

TEST(CliOdds, AFileThatHoldsNoTicketsOfTheGameIsRefused)
{
    QTemporaryDir dir;
    // The first line is a valid ticket and the second has 50 in a game of 1..49: one bad line is
    // enough to refuse the whole file, and the message quotes it with its line number.
    const QString bad = writeFile(dir, "bad.txt", " 01 02 03 04 05 06\r\n 01 02 03 04 05 50\r\n");
    CliRun run = runCli(dir.path(), {"odds", "--game", "CA649", "--in", bad});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("line 2 \" 01 02 03 04 05 50\" is not six distinct numbers in 1..49."))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("recorded")) << run.err.toStdString();

    // An empty file has no bad line to report, but odds of no tickets would mean nothing, so it is
    // an error of its own.
    run = runCli(dir.path(), {"odds", "--game", "CA649", "--in", writeFile(dir, "empty.txt", "")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("holds no ticket")) << run.err.toStdString();
    EXPECT_EQ(runCli(dir.path(), {"odds", "--game", "CA649", "--in", dir.filePath("missing.txt")}).exitCode,
              1);
    // `--out` is no option of this command, which is wrong usage and exits with 2. The file errors
    // above exit with 1.
    EXPECT_EQ(runCli(dir.path(), {"odds", "--game", "CA649", "--out", "x"}).exitCode, 2);
}

// Lotto 6/49 at its own tiers: two numbers win too, C(6, 2) x C(43, 4) = 1,851,150 main draws, with the
// bonus among the other four numbers of the ticket in 4 of its 43 outcomes.
TEST(CliOdds, AGameWithAListOfItsOwnHasARowForEachOfItsTiers)
{
    QTemporaryDir dir;
    // No tiers are chosen first, so the game's own list applies and the row names change from
    // `match6` to `m6`.
    const CliRun run = runCli(dir.path(), {"odds", "--game", "CA649"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // m2b has 1,851,150 x 4 = 7,404,600 ways and m2 has 1,851,150 x 39 = 72,194,850. With these
    // two the total grows from 11,206,832 to 90,806,282.
    EXPECT_EQ(run.out, kHeader + "m6,43,7.15112e-08,13983816.00,0.00,0.0000\n"
                                 "m5b,258,4.29067e-07,2330636.00,0.00,0.0000\n"
                                 "m5,10836,1.80208e-05,55491.33,0.00,0.0000\n"
                                 "m4,582435,0.00096862,1032.40,0.00,0.0000\n"
                                 "m3,10613260,0.0176504,56.66,0.00,0.0000\n"
                                 "m2b,7404600,0.0123142,81.21,0.00,0.0000\n"
                                 "m2,72194850,0.120064,8.33,0.00,0.0000\n"
                                 "total,90806282,0.151016,6.62,,0.0000\n"
                                 "return,,,,,\n");
}

// Powerball: 5 of 69 and 1 of 26, at the operator's fixed prizes and its price of 2.
TEST(CliOdds, PowerballIsOneIn292201338ForTheJackpotAndOneIn24Point87ForAnyPrize)
{
    QTemporaryDir dir;
    const CliRun run = runCli(dir.path(), {"odds", "--game", "USPOWERBALL"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Four of five come up in 5 x 64 = 320 ways, times 1 for the right second number and times 25
    // for a wrong one. One ticket lands in one tier at most, so the total is the plain sum of the
    // rows. The jackpot has no fixed prize and adds nothing to the expected value. The return is
    // 0.31987 / 2 = 0.1599, taken before rounding.
    EXPECT_EQ(run.out, kHeader + "m5s1,1,3.4223e-09,292201338.00,0.00,0.0000\n"
                                 "m5s0,25,8.55574e-08,11688053.52,1000000.00,0.0856\n"
                                 "m4s1,320,1.09514e-06,913129.18,50000.00,0.0548\n"
                                 "m4s0,8000,2.73784e-05,36525.17,100.00,0.0027\n"
                                 "m3s1,20160,6.89935e-05,14494.11,100.00,0.0069\n"
                                 "m3s0,504000,0.00172484,579.76,7.00,0.0121\n"
                                 "m2s1,416640,0.00142587,701.33,7.00,0.0100\n"
                                 "m1s1,3176880,0.0108722,91.98,4.00,0.0435\n"
                                 "m0s1,7624512,0.0260934,38.32,4.00,0.1044\n"
                                 "total,11750538,0.0402138,24.87,,0.3199\n"
                                 "return,,,,,0.1599\n");
}
