/*
 * Runs the stats command of the command-line program through runCli, each test in a temporary
 * folder of its own, and compares exit code, output and error text with values worked out here.
 * The first test recomputes the whole table for a fixed range of four draws. The second checks the
 * full history against what the draws command prints, so it holds for a history of any length. The
 * third tells refused requests (exit code 1) from wrong usage (exit code 2).
 */
#include "clirunner.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::runCli;

namespace {

QByteArray sixDigits(double value)
{
    return QByteArray::number(value, 'g', 6);
}

} // namespace

// Lotto 6/49 from 2024-01-03 to 2024-01-13, four draws: 02 12 23 30 32 35, 18 19 33 38 48 49,
// 03 18 25 31 35 39 and 24 28 31 40 42 48.
TEST(CliStats, EachNumberOfTheRangeWithItsExactTestAndTheChiSquareOfAll)
{
    QTemporaryDir dir;
    const CliRun run =
        runCli(dir.path(), {"stats", "--game", "CA649", "--from", "2024-01-03", "--to", "2024-01-13"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.split('\n');
    // Header, 49 rows, a blank line, two chi-square lines and the empty piece that split leaves
    // after the last newline: 54. The assertion ends the test before the lines.at calls below
    // could run out of range.
    ASSERT_EQ(lines.size(), 1 + 49 + 1 + 2 + 1) << run.out.toStdString();
    EXPECT_EQ(lines.at(0), "number,count,expected,z,p,p_holm");

    // Four draws of six from 49: expected 24/49 = 0.4898 and sd sqrt(4 x 6/49 x 43/49) = 0.6556 each.
    // Not drawn is the likeliest count (P = (43/49)^4), so p = 1; once: every count but 0; twice:
    // every count but 0 and 1.
    const double none = std::pow(43.0 / 49, 4);
    const double once = 4 * (6.0 / 49) * std::pow(43.0 / 49, 3);
    // Both arrays are indexed by the count. For a number not drawn z is (0 - 0.4898) / 0.6556 =
    // -0.7471. Nothing was drawn more than twice, so three entries are enough.
    const QByteArray zOf[] = {"-0.7471", "0.7782", "2.3035"};
    const QByteArray pOf[] = {"1", sixDigits(1 - none), sixDigits(1 - none - once)};
    // Holds the drawn numbers only; sixteen counts of 1 and four of 2 add up to the 24 numbers of
    // four draws.
    const std::map<int, int> counts{{2, 1},  {3, 1},  {12, 1}, {18, 2}, {19, 1}, {23, 1}, {24, 1},
                                    {25, 1}, {28, 1}, {30, 1}, {31, 2}, {32, 1}, {33, 1}, {35, 2},
                                    {38, 1}, {39, 1}, {40, 1}, {42, 1}, {48, 2}, {49, 1}};
    double chi = 0;
    for (int number = 1; number <= 49; ++number) {
        const auto found = counts.find(number);
        const int count = found == counts.end() ? 0 : found->second;
        chi += std::pow(count - 24.0 / 49, 2) / (24.0 / 49);
        // Holm: twice, p = 0.0759, times the 49 numbers; the rest are larger still.
        const QByteArray expected = QByteArray::number(number) + ',' + QByteArray::number(count) +
                                    ",0.4898," + zOf[count] + ',' + pOf[count] + ",1";
        EXPECT_EQ(lines.at(number), expected);
    }
    EXPECT_EQ(lines.at(50), "");
    EXPECT_EQ(lines.at(51), "chi2,df,p");
    const QList<QByteArray> total = lines.at(52).split(',');
    ASSERT_EQ(total.size(), 3);
    EXPECT_EQ(total.at(0), QByteArray::number(chi * 48 / 43, 'f', 4)); // corrected: (N - 1) / (N - k)
    EXPECT_EQ(total.at(1), "48");
    // The raw sum is about 41.33 and the corrected one 46.14, slightly under the median for 48
    // degrees of freedom, so p lies above one half.
    EXPECT_GT(total.at(2).toDouble(), 0.5);
    EXPECT_EQ(lines.at(53), "");
}

TEST(CliStats, TheWholeHistoryOfAGameByDefault)
{
    QTemporaryDir dir;
    const CliRun all = runCli(dir.path(), {"stats", "--game", "CA649"});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    const CliRun draws = runCli(dir.path(), {"draws", "--game", "CA649"});
    // The draws command prints a header first, hence the minus one; trimmed drops the last
    // newline, which would count as one more row.
    const qsizetype drawCount = draws.out.trimmed().split('\n').size() - 1;
    const QList<QByteArray> rows = all.out.split('\n').mid(1, 49);
    int counted = 0;
    for (const QByteArray& row : rows) {
        const QList<QByteArray> cells = row.split(',');
        counted += cells.at(1).toInt();
        EXPECT_EQ(cells.at(2), QByteArray::number(drawCount * 6.0 / 49, 'f', 4)) << row.toStdString();
    }
    // Each draw adds six to the counts, so a bonus number counted by mistake would break this sum.
    EXPECT_EQ(counted, drawCount * 6);
}

TEST(CliStats, AnEmptyRangeOrAMissingSecondDrumIsRefusedAWrongOptionIsUsage)
{
    QTemporaryDir dir;
    CliRun run = runCli(dir.path(), {"stats", "--game", "CA649", "--from", "2030-01-01"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("CA649 has no draws from 2030-01-01 on")) << run.err.toStdString();

    run = runCli(dir.path(), {"stats", "--game", "CA649", "--drum", "second"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("CA649 has no second drum")) << run.err.toStdString();
    EXPECT_EQ(runCli(dir.path(), {"stats", "--game", "CA649", "--drum", "main"}).exitCode, 0);

    // An unknown drum name, a date without leading zeros and a stray argument are errors of the
    // command line itself, unlike the missing second drum above.
    for (const QStringList& arguments : {QStringList{"stats", "--game", "CA649", "--drum", "bonus"},
                                         QStringList{"stats", "--game", "CA649", "--from", "2024-1-3"},
                                         QStringList{"stats", "--game", "CA649", "49"}}) {
        run = runCli(dir.path(), arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("usage: kestrelwing-cli")) << run.err.toStdString();
    }
    run = runCli(dir.path(), {"stats", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(
        run.out.contains("stats [--game SHORT] [--from yyyy-mm-dd] [--to yyyy-mm-dd] [--drum main|second]"));
}
