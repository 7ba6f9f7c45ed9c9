#include "core/model/failure.h"
#include "data/drawstore.h"
#include "data/lotterydatabase.h"
#include "testdatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::Failure;
using kw::data::DrawOrder;
using kw::data::DrawStore;
using kw::data::LotteryDatabase;
using kw::testing::datesOf;
using kw::testing::makeDraw;
using kw::testing::makeGame;

namespace {

struct DamagedRowCase {
    const char* name;
    const char* values; ///< the row as SQL values: ItemNo, Red1..Red6, Blue1
    const char* date;   ///< as the warning shows it
    const char* problem;
};

/// A game of 49 numbers and one bonus number with two sound draws, and one row the program would
/// never write, made by another program or by damage.
class DamagedRowTest : public ::testing::TestWithParam<DamagedRowCase> {
protected:
    void SetUp() override
    {
        m_game = makeGame(1, "CA649", "Lotto 6/49", 49, 1);
        const QString path = m_dir.filePath(QStringLiteral("db.sqlite"));
        kw::testing::writeLotteryDatabase(path, {{m_game,
                                                  {makeDraw("2024-11-02", {7, 13, 37, 42, 46, 47}),
                                                   makeDraw("2024-11-16", {1, 2, 3, 4, 5, 6})}}});
        kw::testing::execSql(path, QStringLiteral("INSERT INTO CA649 VALUES (%1)").arg(GetParam().values));
        m_database = std::make_unique<LotteryDatabase>(path);
        m_database->open();
    }
    DrawStore store() const { return DrawStore(*m_database, m_game); }

    QTemporaryDir m_dir;
    kw::Game m_game;
    std::unique_ptr<LotteryDatabase> m_database;
};

TEST_P(DamagedRowTest, EveryReaderLeavesTheRowOutAndTheStoreNamesIt)
{
    const std::vector<std::string> sound{"2024-11-16", "2024-11-02"};
    EXPECT_EQ(datesOf(store().all(DrawOrder::NewestFirst)), sound);
    EXPECT_EQ(
        datesOf(store().range(QStringLiteral("0000"), QStringLiteral("9999-99-99~"), DrawOrder::NewestFirst)),
        sound);
    EXPECT_EQ(datesOf(store().latest(2)), sound);
    EXPECT_EQ(datesOf(store().newerThan(QStringLiteral("2024-11-02"))),
              std::vector<std::string>{"2024-11-16"});
    EXPECT_EQ(store().datesNewestFirst(), sound);
    EXPECT_EQ(store().newestDate(), QStringLiteral("2024-11-16"));
    EXPECT_FALSE(store().find(QString::fromLatin1(GetParam().date)).has_value());

    const auto damaged = store().damagedDraws();
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged.front().date, GetParam().date);
    EXPECT_EQ(damaged.front().problem, GetParam().problem);
}

TEST_P(DamagedRowTest, ImportCountsTheDateOfADamagedRowAsStored)
{
    kw::Draw draw = makeDraw(GetParam().date, {1, 2, 3, 4, 5, 6});
    const kw::maintenance::ImportCount count = store().importDraws({draw});
    EXPECT_EQ(count.imported, 0);
    EXPECT_EQ(count.skipped, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedRowTest,
    ::testing::Values(DamagedRowCase{"AboveN", "'2024-11-09', 1, 2, 3, 4, 5, 99, 1", "2024-11-09",
                                     "main number 99 is outside 1..49"},
                      DamagedRowCase{"AboveAByte", "'2024-11-09', 1, 2, 3, 4, 5, 300, 1", "2024-11-09",
                                     "main number 300 is outside 1..49"},
                      DamagedRowCase{"Negative", "'2024-11-09', -5, 2, 3, 4, 5, 6, 1", "2024-11-09",
                                     "main number -5 is outside 1..49"},
                      DamagedRowCase{"Unsorted", "'2024-11-09', 6, 5, 4, 3, 2, 1, NULL", "2024-11-09",
                                     "the main numbers are not distinct and ascending"},
                      DamagedRowCase{"Text", "'2024-11-09', 'x', 2, 3, 4, 5, 6, NULL", "2024-11-09",
                                     "main number a value that is no whole number is outside 1..49"},
                      DamagedRowCase{"Fraction", "'2024-11-09', 1.5, 2, 3, 4, 5, 6, NULL", "2024-11-09",
                                     "main number a value that is no whole number is outside 1..49"},
                      DamagedRowCase{"BadBonus", "'2024-11-09', 1, 2, 3, 4, 5, 6, 77", "2024-11-09",
                                     "bonus number 77 is outside 1..49"},
                      DamagedRowCase{"NoDate", "'9999-99-99', 1, 2, 3, 4, 5, 6, NULL", "9999-99-99",
                                     "the date is not a date written yyyy-mm-dd"}),
    [](const ::testing::TestParamInfo<DamagedRowCase>& param) { return std::string(param.param.name); });

TEST(DamagedDraws, TheNewestDrawsFillUpPastDamagedRows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db.sqlite"));
    const kw::Game game = makeGame(1, "TEST49", "Test Lotto", 49);
    kw::testing::writeLotteryDatabase(
        path, {{game,
                {makeDraw("2024-01-01", {1, 2, 3, 4, 5, 6}), makeDraw("2024-01-02", {1, 2, 3, 4, 5, 7}),
                 makeDraw("2024-01-05", {1, 2, 3, 4, 5, 8})}}});
    kw::testing::execSql(path, QStringLiteral("INSERT INTO TEST49 VALUES ('2024-01-03', 1, 2, 3, 4, 5, 50)"));
    kw::testing::execSql(path, QStringLiteral("INSERT INTO TEST49 VALUES ('2024-01-04', 1, 2, 3, 4, 5, 0)"));
    LotteryDatabase database(path);
    database.open();
    EXPECT_EQ(datesOf(DrawStore(database, game).latest(2)),
              (std::vector<std::string>{"2024-01-05", "2024-01-02"}));
    EXPECT_EQ(DrawStore(database, game).damagedDraws().size(), 2u);
}

TEST(DamagedDraws, AGameOfAShapeNoGameCanHaveIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db.sqlite"));
    kw::testing::writeLotteryDatabase(path, {{makeGame(1, "TEST49", "Test Lotto", 49), {}}});
    LotteryDatabase database(path);
    database.open();
    for (const auto& [balls, bonus] :
         std::vector<std::pair<int, int>>{{0, 0}, {-1, 0}, {5, 0}, {91, 0}, {99, 0}, {49, 4}}) {
        kw::Game game = makeGame(1, "TEST49", "Test Lotto", balls, bonus);
        try {
            DrawStore(database, game).all(DrawOrder::NewestFirst);
            ADD_FAILURE() << balls << " balls, " << bonus << " bonus numbers";
        } catch (const kw::Failure& error) {
            EXPECT_TRUE(QString::fromStdString(error.message()).contains(QStringLiteral("TEST49")))
                << QString::fromStdString(error.message()).toStdString();
            EXPECT_TRUE(QString::fromStdString(error.message()).contains(QStringLiteral("outside")))
                << QString::fromStdString(error.message()).toStdString();
        }
    }
}

TEST(DamagedDraws, ADatabaseFileWithDamagedPagesIsRefusedOnOpen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db.sqlite"));
    kw::testing::writeLotteryDatabase(
        path, {{makeGame(1, "TEST49", "Test Lotto", 49),
                {makeDraw("2024-01-01", {1, 2, 3, 4, 5, 6}), makeDraw("2024-01-02", {1, 2, 3, 4, 5, 7})}}});
    // The date is stored twice, in the table and in its index.
    kw::testing::damageFirstCopy(path, "2024-01-02");

    LotteryDatabase database(path);
    try {
        database.open();
        FAIL() << "a damaged file must be refused";
    } catch (const kw::Failure& error) {
        EXPECT_TRUE(QString::fromStdString(error.message()).contains(path));
        EXPECT_TRUE(QString::fromStdString(error.message()).contains(QStringLiteral("damaged")))
            << QString::fromStdString(error.message()).toStdString();
    }
}

} // namespace
