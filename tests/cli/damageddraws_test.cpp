#include "clirunner.h"
#include "testdatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::testing::CliRun;
using kw::testing::readAll;
using kw::testing::runCli;

namespace {

/// An application folder with the seed database, made by a first run.
struct SeededFolder {
    QTemporaryDir dir;

    SeededFolder() { EXPECT_EQ(runCli(dir.path(), {"games"}).exitCode, 0); }
    QString database() const { return dir.filePath("data/db.sqlite"); }
    void sql(const QString& statement) const { kw::testing::execSql(database(), statement); }
};

struct BadRowCase {
    const char* name;
    const char* values;
};

class CliDamagedRowTest : public ::testing::TestWithParam<BadRowCase> {};

TEST_P(CliDamagedRowTest, ViewsAndDrawsLeaveTheRowOutWithOneWarning)
{
    SeededFolder folder;
    const QStringList draws{"draws", "--game", "CA649", "--from", "2024-10-01"};
    const QStringList view{"view", "30", "--game", "CA649", "--out", folder.dir.filePath("v.csv")};
    const QStringList chart{"view", "0", "--game", "CA649", "--out", folder.dir.filePath("c.csv")};
    const QByteArray soundDraws = runCli(folder.dir.path(), draws).out;
    ASSERT_EQ(runCli(folder.dir.path(), view).exitCode, 0);
    ASSERT_EQ(runCli(folder.dir.path(), chart).exitCode, 0);
    const QByteArray soundView = readAll(folder.dir.filePath("v.csv"));
    const QByteArray soundChart = readAll(folder.dir.filePath("c.csv"));

    folder.sql(QStringLiteral("INSERT INTO CA649 VALUES (%1)").arg(GetParam().values));
    for (const QStringList& arguments : {draws, view, chart}) {
        const CliRun run = runCli(folder.dir.path(), arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("kestrelwing-cli: warning: CA649: 1 stored draw is damaged"))
            << run.err.toStdString();
    }
    EXPECT_EQ(runCli(folder.dir.path(), draws).out, soundDraws);
    EXPECT_EQ(readAll(folder.dir.filePath("v.csv")), soundView);
    EXPECT_EQ(readAll(folder.dir.filePath("c.csv")), soundChart);
}

INSTANTIATE_TEST_SUITE_P(Rows, CliDamagedRowTest,
                         ::testing::Values(BadRowCase{"AboveN", "'2024-11-09', 1, 2, 3, 4, 5, 99, 1"},
                                           BadRowCase{"AboveAByte", "'2024-11-09', 1, 2, 3, 4, 5, 300, 1"},
                                           BadRowCase{"Negative", "'2024-11-09', -5, 2, 3, 4, 5, 6, 1"},
                                           BadRowCase{"Unsorted", "'2024-11-09', 6, 5, 4, 3, 2, 1, 1"},
                                           BadRowCase{"NoDate", "'2024-13-45', 1, 2, 3, 4, 5, 6, 1"}),
                         [](const ::testing::TestParamInfo<BadRowCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(CliDamagedGame, AGameOfAShapeNoGameCanHaveIsRefused)
{
    SeededFolder folder;
    ASSERT_EQ(runCli(folder.dir.path(), {"current", "USMWL42"}).exitCode, 0);
    for (const char* balls : {"0", "-1", "5", "99"}) {
        folder.sql(QStringLiteral("DELETE FROM Game WHERE ShortName = 'BAD'"));
        folder.sql(QStringLiteral("INSERT INTO Game (ID, ShortName, CPName, BallCount, BounCount, Country, "
                                  "\"check\") VALUES (99, 'BAD', 'Bad Lotto', %1, 0, 'Nowhere', 'OK')")
                       .arg(QLatin1String(balls)));
        folder.sql(QStringLiteral("CREATE TABLE IF NOT EXISTS BAD (ItemNo TEXT(10) NOT NULL PRIMARY KEY, "
                                  "Red1 INTEGER, Red2 INTEGER, Red3 INTEGER, Red4 INTEGER, Red5 INTEGER, "
                                  "Red6 INTEGER)"));
        for (const QStringList& arguments :
             {QStringList{"view", "30", "--game", "BAD", "--out", "v.csv"},
              QStringList{"draws", "--game", "BAD"}, QStringList{"current", "BAD"}}) {
            const CliRun run = runCli(folder.dir.path(), arguments);
            EXPECT_EQ(run.exitCode, 1) << balls << ": " << arguments.join(' ').toStdString();
            EXPECT_TRUE(run.err.contains("BallCount " + QByteArray(balls) + " is outside 6..90"))
                << run.err.toStdString();
        }
    }
    EXPECT_EQ(runCli(folder.dir.path(), {"current"}).out, "USMWL42\n");
}

TEST(CliDamagedGame, ADamagedDatabaseFileIsRefused)
{
    SeededFolder folder;
    // One copy of a date changed in place: every row stays readable, the index no longer fits.
    kw::testing::damageFirstCopy(folder.database(), "2024-10-30");

    const CliRun run = runCli(folder.dir.path(), {"draws", "--game", "CA649"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("is damaged")) << run.err.toStdString();
}

} // namespace
