#include "clirunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::readAll;
using kw::testing::runCli;

namespace {

// Two draws of the seed's Canadian 6/49: 2024-10-26 and 2024-10-30.
const QStringList kTwoDraws{"--game", "CA649", "--from", "2024-10-26", "--to", "2024-10-30"};

} // namespace

TEST(CliView, WritesTheGridTextOfBaseAndAdvancedViews)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("base.csv");
    CliRun run = runCli(dir.path(), QStringList{"view", "30"} + kTwoDraws + QStringList{"--out", base});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(
        readAll(base),
        "\"Date\",\"Numbers\",\" Sum \",\" O/E \",\" B/S \",\"Prime\",\"Min Num\",\"Max Num\",\"Max Span\","
        "\" AC \",\" Serial Num \",\" Same Units \",\r\n"
        "\"24-10-26\",\"07 16 19 25 28 "
        "29\",\"124\",\"4:2\",\"3:3\",\"3\",\"7\",\"29\",\"22\",\"6\",\"28,29\","
        "\"19,29\",\r\n"
        "\"24-10-30\",\"04 09 14 17 30 44\",\"118\",\"2:4\",\"2:4\",\"1\",\"4\",\"44\",\"40\",\"8\",\"\","
        "\"4,14,44\",\r\n");

    const QString advanced = dir.filePath("advanced.csv");
    run = runCli(dir.path(), QStringList{"view", "64"} + kTwoDraws + QStringList{"--out=" + advanced});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(readAll(advanced),
              "\"Date\",\"\",\"  0  \",\"  1  \",\"  2  \",\"  3  \",\"  4  \",\"  5  \",\"  6  \",\r\n"
              "\"24-10-26\",\"07 16 19 25 28 29\",\"1\",\"1\",\"1\",\"1\",\"4\",\"1\",\"1\",\r\n"
              "\"24-10-30\",\"04 09 14 17 30 44\",\"2\",\"2\",\"2\",\"2\",\"1\",\"2\",\"2\",\r\n");
}

TEST(CliView, DefaultsToTheWholeHistoryAndTakesTheInterval)
{
    QTemporaryDir dir;
    const CliRun draws = runCli(dir.path(), {"draws", "--game", "CA649"});
    ASSERT_EQ(draws.exitCode, 0) << draws.err.toStdString();
    const int drawCount = int(draws.out.count('\n')) - 1;
    ASSERT_GT(drawCount, 100);

    const QString all = dir.filePath("all.csv");
    ASSERT_EQ(runCli(dir.path(), {"view", "63", "--game", "CA649", "--out", all}).exitCode, 0);
    const QByteArray allText = readAll(all);
    EXPECT_EQ(allText.count("\r\n"), 1 + drawCount);
    // The oldest draw heads the Advanced grid; 49 value columns follow the date and the numbers.
    EXPECT_EQ(allText.left(allText.indexOf("\r\n")).count(','), 51);

    const QString sparse = dir.filePath("sparse.csv");
    ASSERT_EQ(
        runCli(dir.path(), {"view", "37", "--game", "CA649", "--interval", "3", "--out", sparse}).exitCode,
        0);
    EXPECT_EQ(readAll(sparse).count("\r\n"), 1 + drawCount / 3);
}

struct RefusedCase {
    const char* name;
    QStringList arguments;
    int exitCode;
};

class CliViewRefusal : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CliViewRefusal, ExplainsInOneLineAndWritesNothing)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out.csv");
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings("OUT", out);
    const CliRun run = runCli(dir.path(), arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("kestrelwing-cli: ")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliViewRefusal,
    ::testing::Values(RefusedCase{"NoView", {"view", "38", "--out", "OUT"}, 2},
                      RefusedCase{"NotANumber", {"view", "base", "--out", "OUT"}, 2},
                      RefusedCase{"NoOutput", {"view", "30"}, 2},
                      RefusedCase{"IntervalTooLarge", {"view", "30", "--interval", "21", "--out", "OUT"}, 2},
                      RefusedCase{"BadDate", {"view", "30", "--from", "2024-13-01", "--out", "OUT"}, 2},
                      RefusedCase{
                          "PdfOfUnknownGame", {"view", "30", "--game", "NOSUCHGAME", "--pdf", "OUT"}, 1},
                      RefusedCase{"UnknownGame", {"view", "30", "--game", "NOSUCHGAME", "--out", "OUT"}, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
