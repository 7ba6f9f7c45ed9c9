#include "clirunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::runCli;

namespace {

struct ViewOutput {
    CliRun run;
    QByteArray file;   ///< empty when none was written
    int drawCount = 0; ///< draws of CA649 in the seed
};

// Runs `view` with these arguments and `--out FILE` in a fresh application folder.
ViewOutput runView(const QStringList& arguments)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("view.csv");
    ViewOutput output;
    output.run = runCli(dir.path(), QStringList{"view"} + arguments + QStringList{"--out", out});
    QFile file(out);
    if (file.open(QIODevice::ReadOnly))
        output.file = file.readAll();
    output.drawCount = int(runCli(dir.path(), {"draws", "--game", "CA649"}).out.count('\n')) - 1;
    return output;
}

} // namespace

TEST(CliFrequencyView, WritesTheTableInTheRequestedOrder)
{
    // 2024-10-30: 04 09 14 17 30 44 (two odd), then 2024-10-26: 07 16 19 25 28 29 (four odd).
    const ViewOutput output =
        runView({"49", "--game", "CA649", "--from", "2024-10-26", "--to", "2024-10-30", "--order", "1"});
    ASSERT_EQ(output.run.exitCode, 0) << output.run.err.toStdString();
    EXPECT_TRUE(output.run.out.isEmpty());
    // By Amount; the rows tied at 0 stay in listing order.
    EXPECT_EQ(
        output.file,
        "\"Odd Count\",\"Amount\",\"Percent\",\"Probability\",\"Difference\",\"AverageMiss\",\"MaxMiss\","
        "\"LastMiss\",\"NowMiss\",\r\n"
        "\"2O/4E\",\"1\",\"50.00%\",\"22.80%\",\"27.20%\",\"1.0\",\"1\",\"1\",\"0\",\r\n"
        "\"4O/2E\",\"1\",\"50.00%\",\"24.97%\",\"25.03%\",\"0.0\",\"0\",\"0\",\"1\",\r\n"
        "\"0O/6E\",\"0\",\"0.00%\",\"0.96%\",\"-0.96%\",\"-\",\"2\",\"-\",\"2\",\r\n"
        "\"1O/5E\",\"0\",\"0.00%\",\"7.60%\",\"-7.60%\",\"-\",\"2\",\"-\",\"2\",\r\n"
        "\"3O/3E\",\"0\",\"0.00%\",\"33.29%\",\"-33.29%\",\"-\",\"2\",\"-\",\"2\",\r\n"
        "\"5O/1E\",\"0\",\"0.00%\",\"9.12%\",\"-9.12%\",\"-\",\"2\",\"-\",\"2\",\r\n"
        "\"6O/0E\",\"0\",\"0.00%\",\"1.27%\",\"-1.27%\",\"-\",\"2\",\"-\",\"2\",\r\n");
}

TEST(CliFrequencyView, DefaultsToTheWholeHistoryInListingOrder)
{
    const ViewOutput output = runView({"43", "--game", "CA649"});
    ASSERT_EQ(output.run.exitCode, 0) << output.run.err.toStdString();
    const QList<QByteArray> lines = output.file.split('\n');
    ASSERT_EQ(lines.size(), 1 + 49 + 1); // the headings, 49 numbers, nothing after the last CR LF
    int amounts = 0;
    for (int number = 1; number <= 49; ++number) {
        const QList<QByteArray> fields = lines[number].split('"');
        EXPECT_EQ(fields[1], QByteArray::number(number).rightJustified(2, '0'));
        amounts += fields[3].toInt();
    }
    ASSERT_GT(output.drawCount, 100);
    EXPECT_EQ(amounts, 6 * output.drawCount);
}

TEST(CliFrequencyView, RefusesAnOrderOutsideZeroToFour)
{
    const ViewOutput output = runView({"43", "--order", "5"});
    EXPECT_EQ(output.run.exitCode, 2);
    EXPECT_TRUE(output.run.err.startsWith("kestrelwing-cli: --order")) << output.run.err.toStdString();
    EXPECT_TRUE(output.file.isEmpty());
}
