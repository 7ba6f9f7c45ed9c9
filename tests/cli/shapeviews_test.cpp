// `view` and `pairs` end to end on games of other shapes than six numbers: a game of five of 35 with a
// second drum of two of 12, added and given two draws here, whose files are worked out by hand; and
// the built-in games of five, six of 90 and seven numbers.

#include "clirunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::readAll;
using kw::testing::runCli;
using kw::testing::writeFile;

namespace {

/// A folder whose catalogue has the game FIVE35, five of 35 and two of 12, with two draws.
class FiveAndTwo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const CliRun added = run({"games", "add", "--short", "FIVE35", "--name", "Five of 35", "--n", "35",
                                  "--k", "5", "--second", "2/12"});
        ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
        const QString draws = writeFile(m_dir, "draws.csv",
                                        "date,n1,n2,n3,n4,n5,s1,s2\n"
                                        "2024-01-02,3,11,24,30,35,2,9\n"
                                        "2024-01-05,1,2,3,17,34,2,11\n");
        const CliRun imported = run({"import", "--game", "FIVE35", draws});
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    }

    CliRun run(const QStringList& arguments) { return runCli(m_dir.path(), arguments); }

    /// The file a command writes with --out.
    QByteArray written(QStringList arguments)
    {
        const QString out = m_dir.filePath("out.csv");
        const CliRun ran = run(arguments << "--game"
                                         << "FIVE35"
                                         << "--out" << out);
        EXPECT_EQ(ran.exitCode, 0) << ran.err.toStdString();
        return readAll(out);
    }

    QTemporaryDir m_dir;
};

TEST_F(FiveAndTwo, TheBaseViewShowsFiveNumbersAndTheSecondDrum)
{
    // Of 35: big above 17; 1 counts as prime; AC = distinct differences - 4.
    EXPECT_EQ(
        written({"view", "30"}),
        "\"Date\",\"Numbers\",\"2nd Drum\",\" Sum \",\" O/E \",\" B/S \",\"Prime\",\"Min Num\",\"Max Num\","
        "\"Max Span\",\" AC \",\" Serial Num \",\" Same Units \",\r\n"
        "\"24-01-02\",\"03 11 24 30 35\",\"02 09\",\"103\",\"3:2\",\"3:2\",\"2\",\"3\",\"35\",\"32\",\"6\","
        "\"\",\"\",\r\n"
        "\"24-01-05\",\"01 02 03 17 34\",\"02 11\",\"57\",\"3:2\",\"1:4\",\"4\",\"1\",\"34\",\"33\",\"5\","
        "\"1,2,3\",\"\",\r\n");
}

TEST_F(FiveAndTwo, TheSecondDrumsNumbersHaveATableAndAnAdvancedViewOfTheirOwn)
{
    const QList<QByteArray> table = written({"view", "104"}).split('\n');
    ASSERT_EQ(table.size(), 1 + 12 + 1);
    EXPECT_EQ(table[0], "\"2nd Drum\",\"Amount\",\"Percent\",\"Probability\",\"Difference\",\"AverageMiss\","
                        "\"MaxMiss\",\"LastMiss\",\"NowMiss\",\r");
    EXPECT_EQ(table[2], "\"02\",\"2\",\"100.00%\",\"16.67%\",\"83.33%\",\"0.0\",\"0\",\"0\",\"0\",\r");
    EXPECT_EQ(table[9], "\"09\",\"1\",\"50.00%\",\"16.67%\",\"33.33%\",\"0.0\",\"0\",\"0\",\"1\",\r");

    const QList<QByteArray> advanced = written({"view", "106"}).split('\n');
    ASSERT_EQ(advanced.size(), 1 + 2 + 1);
    EXPECT_EQ(advanced[1],
              "\"24-01-02\",\"02 09\",\"1\",\"2\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"9\",\"1\","
              "\"1\",\"1\",\r");
}

TEST_F(FiveAndTwo, PairsOfTheMainNumbersAndOfTheSecondDrum)
{
    // 2 x C(33, 3) / C(35, 5) = 2 x 20 / (35 x 34).
    const QList<QByteArray> main = written({"pairs"}).split('\n');
    ASSERT_EQ(main.size(), 1 + 35 * 34 / 2 + 1);
    EXPECT_EQ(main[0], "numbers,amount,expected,difference,nowmiss,maxmiss");
    EXPECT_EQ(main[1], "01-02,1,0.0336,0.9664,0,1");
    // 2 / C(12, 2) = 2 / 66.
    const QList<QByteArray> second = written({"pairs", "--drum", "second"}).split('\n');
    ASSERT_EQ(second.size(), 1 + 66 + 1);
    EXPECT_EQ(second[1], "01-02,0,0.0303,-0.0303,2,2");
    // The pairs of 01 come first, eleven of them.
    EXPECT_EQ(second[18], "02-09,1,0.0303,0.9697,1,0");
    EXPECT_EQ(second[20], "02-11,1,0.0303,0.9697,0,1");
    EXPECT_EQ(written({"pairs", "--drum", "second", "--with", "11"}).count('\n'), 1 + 11);
}

TEST_F(FiveAndTwo, RefusesWhatTheGameHasNot)
{
    // Two of the second drum make no triples; nor is any number of it above 12.
    const QString out = m_dir.filePath("refused.csv");
    EXPECT_EQ(run({"pairs", "--game", "FIVE35", "--drum", "second", "--size", "3", "--out", out}).exitCode,
              1);
    EXPECT_EQ(run({"pairs", "--game", "FIVE35", "--drum", "second", "--with", "13", "--out", out}).exitCode,
              2);
    EXPECT_EQ(run({"pairs", "--game", "FIVE35", "--drum", "third", "--out", out}).exitCode, 2);
    // Five numbers draw five lines of the Numbers trendline.
    EXPECT_EQ(run({"view", "6", "--game", "FIVE35", "--lines", "100001", "--out", out}).exitCode, 2);
    EXPECT_EQ(run({"view", "6", "--game", "FIVE35", "--lines", "10001", "--out", out}).exitCode, 0);
}

TEST(CliShapeViews, TheSecondDrumOfOneNumberHasNoPairs)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("pairs.csv");
    const CliRun refused =
        runCli(dir.path(), {"pairs", "--game", "USPOWERBALL", "--drum", "second", "--out", out});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("single number from its second drum")) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
    const CliRun none = runCli(dir.path(), {"view", "104", "--game", "CA649", "--out", out});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains("no second drum")) << none.err.toStdString();
}

TEST(CliShapeViews, EveryViewOfTheBuiltInGamesOfOtherShapes)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("view.csv");
    for (const char* game : {"USPOWERBALL", "CALOTTOMAX", "ITSUPERENALOTTO", "EUROMILLIONS"}) {
        for (const char* code : {"30", "35", "63", "104", "106", "25", "6", "43", "54", "61"}) {
            const CliRun ran =
                runCli(dir.path(), {"view", code, "--game", game, "--from", "2024-01-01", "--out", out});
            const bool secondDrum = QByteArray(code) == "104" || QByteArray(code) == "106";
            const bool hasSecondDrum = QByteArray(game) != "CALOTTOMAX";
            ASSERT_EQ(ran.exitCode, secondDrum && !hasSecondDrum ? 1 : 0)
                << game << " " << code << ": " << ran.err.toStdString();
        }
    }
    // Seven numbers of 50: a column per number after the date and the numbers.
    ASSERT_EQ(runCli(dir.path(), {"view", "63", "--game", "CALOTTOMAX", "--out", out}).exitCode, 0);
    const QByteArray grid = readAll(out);
    EXPECT_EQ(grid.left(grid.indexOf("\r\n")).count(','), 52);
    EXPECT_GT(grid.count("\r\n"), 100);
}

} // namespace
