#include "clirunner.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::runCli;
using kw::testing::writeFile;

TEST(CliCoverage, TheFiveIfSixWheelOfTenGuaranteesFive)
{
    QTemporaryDir dir;
    const QString pool = QStringLiteral("3,7,11,19,24,30,38,42,45,49");
    const QString wheel = dir.filePath("wheel.bin");
    CliRun run =
        runCli(dir.path(), {"select", "--n", "49", "--pool", pool, "--mode", "wheel", "--out", wheel});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    run = runCli(dir.path(), {"coverage", "--pool", pool, "--in", wheel});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "match,covered,draws,share\n"
                       "6,14,210,0.066667\n"
                       "5,210,210,1.000000\n"
                       "4,210,210,1.000000\n"
                       "3,210,210,1.000000\n");
}

TEST(CliCoverage, ATextResultOnAPoolFileCountsOnlyTheNumbersInThePool)
{
    QTemporaryDir dir;
    const QString pool = writeFile(dir, "pool.sfs", "Kestrelwing\r\n42\r\nR:01020304050607\r\n");
    // The second ticket holds three numbers of the pool; the third none.
    const QString tickets =
        writeFile(dir, "tickets.txt", " 01 02 03 04 05 06\r\n 05 06 07 30 31 32\r\n 20 21 22 23 24 25\r\n");
    const CliRun run = runCli(dir.path(), {"coverage", "--pool-file", pool, "--in", tickets});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "match,covered,draws,share\n"
                       "6,1,7,0.142857\n"
                       "5,7,7,1.000000\n"
                       "4,7,7,1.000000\n"
                       "3,7,7,1.000000\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "a scratch file was left behind";
}

TEST(CliCoverage, RefusalsAndWrongUsage)
{
    QTemporaryDir dir;
    const QString tickets = writeFile(dir, "tickets.txt", " 01 02 03 04 05 06\r\n");
    const QString bad = writeFile(dir, "bad.txt", " 01 02 03\r\n");
    const QList<std::pair<QStringList, int>> runs{
        {{"--pool", "1,2,3,4,5", "--in", tickets}, 1},
        {{"--pool", "1,2,3,4,5,6,7", "--in", dir.filePath("missing.bin")}, 1},
        {{"--pool", "1,2,3,4,5,6,7", "--in", bad}, 1},
        {{"--pool", "1,2,3,4,5,6,7"}, 2},
        {{"--pool", "1,2,3,4,5,6,61", "--in", tickets}, 2},
        {{"--pool", "1,2,3,4,5,6,7", "--pool-file", tickets, "--in", tickets}, 2},
        {{"--in", tickets}, 2},
    };
    for (const auto& [options, exitCode] : runs) {
        const CliRun run = runCli(dir.path(), QStringList{"coverage"} + options);
        EXPECT_EQ(run.exitCode, exitCode) << options.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    const CliRun small = runCli(dir.path(), {"coverage", "--pool", "1,2,3,4,5", "--in", tickets});
    EXPECT_EQ(small.err, "kestrelwing-cli: Please select at least 6 numbers for the wheel coverage.\n");
}
