#include "clirunner.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::runCli;
using kw::testing::writeFile;

TEST(CliCheck, MatchesTheTicketsAgainstADateRange)
{
    QTemporaryDir dir;
    const CliRun draws = runCli(dir.path(), {"draws", "--game", "CA649", "--from", "2024-10-30"});
    ASSERT_EQ(draws.exitCode, 0) << draws.err.toStdString();
    // 2024-10-30: 4 9 14 17 30 44; 2024-11-02: 7 13 37 42 46 47.
    const QString tickets = writeFile(dir, "tickets.txt",
                                      " 04 09 14 17 30 44\r\n 04 09 14 17 30 45\r\n 07 13 37 42 46 01\r\n"
                                      " 04 09 14 20 21 22\r\n");
    CliRun run = runCli(dir.path(), {"check", "--game", "CA649", "--in", tickets, "--from", "2024-10-30"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "date,numbers,match6,match5,match4,match3\n"
                       "2024-10-30,04 09 14 17 30 44,1,1,0,1\n"
                       "2024-11-02,07 13 37 42 46 47,0,1,0,0\n"
                       "total,,1,2,0,1\n");

    run = runCli(dir.path(), {"check", "--game", "CA649", "--in", tickets});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "date,numbers,match6,match5,match4,match3\n"
                       "2024-11-02,07 13 37 42 46 47,0,1,0,0\n"
                       "total,,0,1,0,0\n");

    EXPECT_EQ(runCli(dir.path(), {"check", "--game", "CA649"}).exitCode, 2);
    EXPECT_EQ(runCli(dir.path(), {"check", "--game", "CA649", "--in", dir.filePath("none.txt")}).exitCode, 1);
}

TEST(CliBacktest, PrintsTheSettingsAndEachRow)
{
    QTemporaryDir dir;
    const QString filters = writeFile(dir, "f.sfl",
                                      "Falconridge\r\n49\r\nchkSJSS:True\r\ntxtSJSS:0,1,2,3,4,5,6\r\n"
                                      "chkSHisR6:True\r\ncmbSHisR6:0\r\n");
    const CliRun run =
        runCli(dir.path(), {"backtest", "--game", "CA649", "--filters", filters, "--last", "20"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // No draw of the twenty repeats one of the five before it; today's five newest are five combinations.
    EXPECT_EQ(run.out, "draws,survived,kept_share,ratio\n20,20,1.000000,1.0000\n\n"
                       "row,removed,removed_share\nchkSJSS,0,0.000000\nchkSHisR6,0,0.000000\n");
}
