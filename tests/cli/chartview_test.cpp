#include "clirunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::readAll;
using kw::testing::runCli;

namespace {

QList<QByteArray> pointLines(const QByteArray& chartFile, const QByteArray& series)
{
    QList<QByteArray> points;
    for (const QByteArray& line : chartFile.split('\n')) {
        if (line.startsWith(series + ","))
            points << line;
    }
    return points;
}

} // namespace

TEST(CliChartView, StatisticalViewOfARange)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("odd.csv");
    // 2024-10-26: 07 16 19 25 28 29 (four odd); 2024-10-30: 04 09 14 17 30 44 (two odd).
    const CliRun run = runCli(dir.path(), {"view", "22", "--game", "CA649", "--from", "2024-10-26", "--to",
                                           "2024-10-30", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray file = readAll(out);
    EXPECT_TRUE(file.startsWith("# title=Lotto 6/49 - Odd Count Statistic Graph (2024-10-26~2024-10-30)\n"
                                "# bottom=-1..7\n"
                                "series,x,y,label,colour\n"
                                "0,0,0.0193,0O / 6E,#008000\n"))
        << file.toStdString();
    // 4655200 / 13983816 x 2 draws.
    EXPECT_TRUE(file.contains("\n0,3,0.6658,3O / 3E,#008000\n"));
    EXPECT_EQ(pointLines(file, "1"),
              (QList<QByteArray>{"1,0,0,0,#ff0000", "1,1,0,1,#ff0000", "1,2,1,2,#ff0000", "1,3,0,3,#ff0000",
                                 "1,4,1,4,#ff0000", "1,5,0,5,#ff0000", "1,6,0,6,#ff0000"}));
    EXPECT_TRUE(file.endsWith("\n"));
    EXPECT_FALSE(file.contains('\r'));
}

TEST(CliChartView, StatisticalTitleNamesTheWholeHistoryByDefault)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("numbers.csv");
    ASSERT_EQ(runCli(dir.path(), {"view", "25", "--game", "CA649", "--out", out}).exitCode, 0);
    const QByteArray file = readAll(out);
    EXPECT_TRUE(file.startsWith("# title=Lotto 6/49 - Numbers Statistic Graph (1982-06-12~2024-11-02)\n"
                                "# bottom=0..50\n"));
    EXPECT_EQ(pointLines(file, "0").size(), 51);
    qint64 counted = 0;
    for (const QByteArray& line : pointLines(file, "1"))
        counted += line.split(',')[2].toLongLong();
    EXPECT_EQ(counted, 6 * 4256);
}

TEST(CliChartView, TrendlineTakesThePageSizeAndTheLines)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("numbers.csv");
    const CliRun run = runCli(
        dir.path(), {"view", "6", "--game", "CA649", "--page-size", "55", "--lines", "100001", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray file = readAll(out);
    EXPECT_TRUE(file.startsWith("# title=Lotto 6/49 - Numbers Trendline\n"
                                "# axis=0.5..49.9\n"
                                "# pages=14\n"
                                "series,x,y,label,colour\n"
                                "0,-769,"))
        << file.left(200).toStdString();
    // 800 mod 55 = 30 of the latest 800 draws are left out; the first and the last line remain.
    const auto first = pointLines(file, "0");
    const auto last = pointLines(file, "1");
    ASSERT_EQ(first.size(), 770);
    ASSERT_EQ(last.size(), 770);
    EXPECT_TRUE(pointLines(file, "2").isEmpty());
    EXPECT_EQ(first.last(), "0,0,7,2024-11-02,#ff0000");
    EXPECT_EQ(last.last(), "1,0,47,2024-11-02,#8000ff");
}

TEST(CliChartView, EveryChartCodeWritesItsFile)
{
    QTemporaryDir dir;
    for (int code = 0; code <= 29; ++code) {
        if (code == 2)
            continue;
        const QString out = dir.filePath(QStringLiteral("%1.csv").arg(code));
        const CliRun run =
            runCli(dir.path(), {"view", QString::number(code), "--game", "UKLOTTO59", "--out", out});
        ASSERT_EQ(run.exitCode, 0) << code << ": " << run.err.toStdString();
        const QByteArray file = readAll(out);
        EXPECT_TRUE(file.startsWith("# title=UK Lotto 6/59 - ")) << code;
        EXPECT_TRUE(file.contains("\nseries,x,y,label,colour\n0,")) << code;
        EXPECT_EQ(file.contains("\n# pages="), code < 22) << code;
    }
}

namespace {

struct ChartRefusal {
    const char* name;
    QStringList arguments;
};

class CliChartViewRefusal : public ::testing::TestWithParam<ChartRefusal> {};

} // namespace

TEST_P(CliChartViewRefusal, IsAUsageErrorAndWritesNothing)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out.csv");
    const CliRun run =
        runCli(dir.path(), QStringList{"view"} + GetParam().arguments + QStringList{"--out", out});
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("kestrelwing-cli: ")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Arguments, CliChartViewRefusal,
                         ::testing::Values(ChartRefusal{"TooFewLines", {"6", "--lines", "10001"}},
                                           ChartRefusal{"NotAFlag", {"17", "--lines", "1x1"}},
                                           ChartRefusal{"BandLinesAreThree", {"12", "--lines", "100001"}},
                                           ChartRefusal{"PageSizeOffTheSteps", {"0", "--page-size", "23"}},
                                           ChartRefusal{"PageSizeTooLarge", {"0", "--page-size", "105"}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
