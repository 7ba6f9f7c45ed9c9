#include "clirunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::readAll;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

/// Every line a blank and six ascending distinct two-digit numbers of 1..ballCount, ended by CR LF.
void expectResultLines(const QByteArray& text, int lines, int ballCount)
{
    ASSERT_EQ(text.count("\r\n"), lines);
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        ASSERT_EQ(line.size(), 19) << line.toStdString();
        int previous = 0;
        for (int e = 0; e < 6; ++e) {
            ASSERT_EQ(line[3 * e], ' ');
            const int number = line.mid(3 * e + 1, 2).toInt();
            EXPECT_GT(number, previous) << line.toStdString();
            EXPECT_LE(number, ballCount) << line.toStdString();
            previous = number;
        }
    }
}

} // namespace

TEST(CliSelect, AllOfSevenNumbersAsAResultTextFile)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("seven.txt");
    const CliRun run = runCli(
        dir.path(), {"select", "--n", "49", "--pool", "3,5,9,11,20,33,49", "--mode", "all", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(readAll(out), " 03 05 09 11 20 33\r\n 03 05 09 11 20 49\r\n 03 05 09 11 33 49\r\n"
                            " 03 05 09 20 33 49\r\n 03 05 11 20 33 49\r\n 03 09 11 20 33 49\r\n"
                            " 05 09 11 20 33 49\r\n");
    EXPECT_FALSE(QFile::exists(out + ".records"));
}

TEST(CliSelect, GoldenNumbersToACombinationFile)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("golden.bin");
    const CliRun run = runCli(dir.path(), {"select", "--n", "20", "--all", "--mode", "golden", "--golden",
                                           "01,02|0-0;03|1-1", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Without 1 and 2 but with 3: five more of the 17 numbers 4..20.
    const QByteArray records = readAll(out);
    ASSERT_EQ(records.size(), 6 * 6188);
    EXPECT_EQ(records.left(6), QByteArray("\x03\x04\x05\x06\x07\x08", 6));
    EXPECT_EQ(records.right(6), QByteArray("\x03\x10\x11\x12\x13\x14", 6));
}

TEST(CliSelect, PoolFileAndRandomDrawsSampledFromAResult)
{
    QTemporaryDir dir;
    const QString pool = writeFile(dir, "pool.sfs", "Kestrelwing\r\n42\r\nR:0102030405060708\r\n");
    const QString all = dir.filePath("all.txt");
    CliRun run =
        runCli(dir.path(), {"select", "--n", "42", "--pool-file", pool, "--mode", "all", "--out", all});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    expectResultLines(readAll(all), 28, 8);

    const QString sample = dir.filePath("sample.txt");
    run = runCli(dir.path(), {"select", "--n", "42", "--mode", "random-draws", "--draws", "28",
                              "--in-results", all, "--out", sample});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(readAll(sample), readAll(all));

    run = runCli(dir.path(), {"select", "--n", "42", "--mode", "random-draws", "--draws", "29",
                              "--in-results", all, "--out", sample});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        run.err,
        "kestrelwing-cli: The result holds fewer combinations than the number of random draws asked for.\n");
    EXPECT_EQ(readAll(sample), readAll(all));

    run = runCli(dir.path(), {"select", "--n", "49", "--pool-file", pool, "--mode", "all", "--out", all});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("This file was saved for a game of numbers 1..42, and the current game "
                                 "draws from 1..49: open a file saved for this game."))
        << run.err.toStdString();
}

TEST(CliSelect, RandomDrawsAreCombinationsOfTheWholeField)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("draws.txt");
    const CliRun run = runCli(dir.path(), {"select", "--n", "42", "--mode", "random-draws", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    expectResultLines(readAll(out), 20, 42);
}

TEST(CliSelect, RefusalsLeaveAnEarlierOutputAlone)
{
    QTemporaryDir dir;
    const QString out = writeFile(dir, "earlier.bin", "earlier");
    const QList<std::pair<QStringList, QByteArray>> refusals{
        {{"--pool", "1,2,3,4,5,6", "--mode", "all"},
         "kestrelwing-cli: The count of selected numbers shouldn't be less than 7.\n"},
        {{"--all", "--mode", "wheel"}, "kestrelwing-cli: Please select 7-33 numbers when using a wheel.\n"},
        {{"--all", "--mode", "golden", "--golden", "01,02|2"},
         "kestrelwing-cli: The golden-number condition is not valid.\n"},
    };
    for (const auto& [options, message] : refusals) {
        const CliRun run = runCli(dir.path(), QStringList{"select", "--n", "49", "--out", out} + options);
        EXPECT_EQ(run.exitCode, 1) << options.join(' ').toStdString();
        EXPECT_EQ(run.err, message);
        EXPECT_EQ(readAll(out), "earlier");
    }
}

TEST(CliSelect, WrongUsageExitsWithTwo)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out.bin");
    const QList<QStringList> wrong{
        {"--n", "49", "--all", "--out", out},
        {"--n", "49", "--pool", "1,2,3,4,5,6,50", "--mode", "all", "--out", out},
        {"--n", "49", "--pool", "1,1,2,3,4,5,6", "--mode", "all", "--out", out},
        {"--n", "49", "--all", "--pool", "1,2,3,4,5,6,7", "--mode", "all", "--out", out},
        {"--n", "49", "--mode", "all", "--out", out},
        {"--n", "61", "--all", "--mode", "all", "--out", out},
        {"--n", "49", "--all", "--mode", "lucky", "--out", out},
        {"--n", "49", "--all", "--mode", "all", "--draws", "5", "--out", out},
        {"--n", "49", "--all", "--mode", "wheel", "--wheel", "66", "--out", out},
    };
    for (const QStringList& options : wrong) {
        const CliRun run = runCli(dir.path(), QStringList{"select"} + options);
        EXPECT_EQ(run.exitCode, 2) << options.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("usage: kestrelwing-cli"));
    }
    EXPECT_FALSE(QFile::exists(out));
}

TEST(CliSelect, WheelOnAFreshFolderUsesTheBuiltInWheels)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("wheel.txt");
    const CliRun run = runCli(dir.path(), {"select", "--n", "49", "--pool", "2,4,6,8,10,12,14,16,18,20,22,24",
                                           "--mode", "wheel", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("RollMatrix/RollMatrix.sqlite")));
    const QByteArray text = readAll(out);
    const int tickets = int(text.count("\r\n"));
    expectResultLines(text, tickets, 24);
    EXPECT_GT(tickets, 0);
    EXPECT_EQ(text.count(" 01") + text.count(" 03") + text.count(" 05"), 0) << "a number outside the pool";
}

TEST(CliSelect, SmallerGuaranteesTakeTheirOwnTables)
{
    struct Case {
        const char* suffix;
        const char* pool;
        int tickets;          ///< the size of the committed table
        const char* promised; ///< the coverage line the wheel promises
    };
    const Case cases[] = {
        {"64", "3,7,11,19,24,30,38,42,45,49", 3, "4,210,210,1.000000\n"},
        {"63", "1,2,3,4,5,6,7,8,9,10,11,12,13", 2, "3,1716,1716,1.000000\n"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString out = dir.filePath(QStringLiteral("wheel%1.txt").arg(c.suffix));
        CliRun run = runCli(dir.path(), {"select", "--n", "49", "--pool", c.pool, "--mode", "wheel",
                                         "--wheel", c.suffix, "--out", out});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        expectResultLines(readAll(out), c.tickets, 49);

        run = runCli(dir.path(), {"coverage", "--pool", c.pool, "--in", out});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.promised)) << run.out.toStdString();
    }
}

TEST(CliSelect, AGameNamedGivesItsBallCountAndASixNumberGameNoSecondDrum)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("game.txt");
    // Lotto 6/49 of the seed: the pool of 1..49, six numbers a line as with --n 49.
    const CliRun run = runCli(dir.path(), {"select", "--game", "CA649", "--pool", "3,5,9,11,20,33,49",
                                           "--mode", "all", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(readAll(out).startsWith(" 03 05 09 11 20 33\r\n"));
    expectResultLines(readAll(out), 7, 49);

    const QList<QStringList> wrong{
        {"--game", "CA649", "--n", "49", "--all", "--mode", "all", "--out", out},
        {"--game", "CA649", "--all", "--mode", "all", "--second-pool", "1,2", "--out", out},
        {"--game", "CA649", "--all", "--mode", "all", "--second-mode", "every", "--out", out},
        {"--game", "CA649", "--pool", "1,2,3,4,5,6,50", "--mode", "all", "--out", out},
    };
    for (const QStringList& options : wrong) {
        const CliRun refused = runCli(dir.path(), QStringList{"select"} + options);
        EXPECT_EQ(refused.exitCode, 2)
            << options.join(' ').toStdString() << ": " << refused.err.toStdString();
    }
}
