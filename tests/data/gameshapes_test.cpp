/*
 * Checks that a game's shape decides which catalogue columns the file needs and which columns the
 * game's own draw table has. The five values of a shape are, in order, main count, highest main
 * number, bonus count, second-drum count and that drum's highest number, so {5, 69, 0, 1, 26} is
 * five of 69 plus one of 26. The tests write a file by raw SQL or a helper, open it as a
 * LotteryDatabase, then reach games through GameCatalog and draws through DrawStore.
 */
#include "core/model/expected.h"
#include "data/drawstore.h"
#include "data/gamecatalog.h"
#include "data/lotterydatabase.h"
#include "testdatabase.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kw::Draw;
using kw::DrawList;
using kw::Game;
using kw::GameShape;
using kw::data::DrawOrder;
using kw::data::DrawStore;
using kw::data::GameCatalog;
using kw::data::LotteryDatabase;

namespace {

// The short name serves for both names, since no test here looks at the long one.
Game gameOf(int id, const char* shortName, const GameShape& shape)
{
    return kw::testing::makeGame(id, shortName, shortName, shape);
}

QStringList columnsOf(const LotteryDatabase& database, const QString& table)
{
    QSqlQuery query(database.connection());
    query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    query.addBindValue(table);
    query.exec();
    QStringList columns;
    while (query.next()) {
        columns << query.value(0).toString();
    }
    return columns;
}

/// A lottery database as the program wrote it before games had shapes: the catalogue's columns of
/// that time, a six-number game and its draws.
QString writeOldDatabase(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("db.sqlite"));
    // One statement per call, in this order, as a table has to exist before its row goes in.
    for (const char* statement :
         {"CREATE TABLE Game (ID INTEGER PRIMARY KEY, ShortName TEXT NOT NULL UNIQUE, CPName TEXT NOT NULL, "
          "BallCount INTEGER NOT NULL, BounCount INTEGER NOT NULL, Country TEXT, \"check\" TEXT)",
          "INSERT INTO Game VALUES (1, 'CA649', 'Lotto 6/49', 49, 1, 'Canada', 'OK')",
          "CREATE TABLE CA649 (ItemNo TEXT(10) NOT NULL PRIMARY KEY, Red1 INTEGER NOT NULL, Red2 INTEGER NOT "
          "NULL, Red3 INTEGER NOT NULL, Red4 INTEGER NOT NULL, Red5 INTEGER NOT NULL, Red6 INTEGER NOT NULL, "
          "Blue1 INTEGER)",
          "INSERT INTO CA649 VALUES ('2024-11-02', 7, 13, 37, 42, 46, 47, 48)"}) {
        kw::testing::execSql(path, QString::fromLatin1(statement));
    }
    return path;
}

const QStringList kOldCatalogueColumns{"ID",        "ShortName", "CPName", "BallCount",
                                       "BounCount", "Country",   "check"};

} // namespace

TEST(GameShapes, ARowOfAnOldCatalogueIsASixNumberGameAndStaysOneWhenAGameNeedsTheShapeColumns)
{
    QTemporaryDir dir;
    LotteryDatabase database(writeOldDatabase(dir));
    database.open();
    GameCatalog catalogue(database);
    const Game old = catalogue.findByShortName(QStringLiteral("CA649")).value();
    // The row supplies 49 and 1. The 6 and the two zeros have no column in this file, so they must
    // come from the reading code.
    EXPECT_EQ(old.shape(), (GameShape{6, 49, 1, 0, 0}));
    EXPECT_EQ(DrawStore(database, old).all(DrawOrder::OldestFirst).size(), 1u);

    // A six-number game needs no column the catalogue lacks: the file keeps its columns.
    catalogue.add(gameOf(0, "UKLOTTO59", {6, 59, 1, 0, 0}));
    EXPECT_EQ(columnsOf(database, QStringLiteral("Game")), kOldCatalogueColumns);

    // The old columns cannot tell five main numbers or a second drum, so this add has to widen the
    // table; the new columns go after the old ones.
    catalogue.add(gameOf(0, "USPOWERBALL", {5, 69, 0, 1, 26}));
    EXPECT_EQ(columnsOf(database, QStringLiteral("Game")),
              kOldCatalogueColumns + QStringList({"MainCount", "SecondCount", "SecondBallCount"}));
    const Game powerball = catalogue.findByShortName(QStringLiteral("USPOWERBALL")).value();
    // Ids 1 and 2 belong to CA649 and UKLOTTO59, so a game added with id 0 gets 3.
    EXPECT_EQ(powerball.id, 3);
    EXPECT_EQ(powerball.shape(), (GameShape{5, 69, 0, 1, 26}));
    EXPECT_EQ(catalogue.findByShortName(QStringLiteral("CA649"))->shape(), old.shape());
    EXPECT_EQ(catalogue.findByShortName(QStringLiteral("UKLOTTO59"))->shape(), (GameShape{6, 59, 1, 0, 0}));

    // A row written with today's columns alone, as another program would, is a six-number game.
    QSqlQuery(database.connection())
        .exec(QStringLiteral(
            "INSERT INTO Game (ID, ShortName, CPName, BallCount, BounCount, Country, \"check\") "
            "VALUES (9, 'NZLOTTO', 'Lotto New Zealand', 40, 1, 'New Zealand', 'OK')"));
    EXPECT_EQ(catalogue.findByShortName(QStringLiteral("NZLOTTO"))->shape(), (GameShape{6, 40, 1, 0, 0}));
}

TEST(GameShapes, AddingAGameWhoseTableNameIsTakenAddsNothing)
{
    QTemporaryDir dir;
    LotteryDatabase database(writeOldDatabase(dir));
    database.open();
    GameCatalog catalogue(database);
    // SQLite compares table names without regard to case but a UNIQUE text column byte by byte:
    // "ca649" would pass as a new short name and still collide with the draw table CA649.
    const kw::Expected<void> added = kw::attempt([&] {
        catalogue.add(gameOf(0, "ca649", {5, 69, 0, 1, 26}));
    });
    EXPECT_NE(added.message().find("has a table CA649 already"), std::string::npos) << added.message();
    EXPECT_EQ(catalogue.allGames().size(), 1u);
    // The refused shape would have needed the three extra columns, so their absence shows that a
    // failed add leaves the layout alone as well as the rows.
    EXPECT_EQ(columnsOf(database, QStringLiteral("Game")), kOldCatalogueColumns);
}

TEST(GameShapes, EachShapeHasTheDrawColumnsItNeedsAndItsDrawsReadBack)
{
    // The bonus list {5, 0, 40} has a 0 in the middle that must keep its place, and the last case
    // draws 90 from both drums, which is no duplicate.
    const struct {
        GameShape shape;
        QStringList numberColumns;
        Draw draw;
    } cases[] = {
        {{6, 49, 1, 0, 0},
         {"Red1", "Red2", "Red3", "Red4", "Red5", "Red6", "Blue1"},
         {"2024-11-02", {7, 13, 37, 42, 46, 47}, {48}}},
        {{5, 69, 0, 1, 26},
         {"Red1", "Red2", "Red3", "Red4", "Red5", "Second1"},
         {"2026-08-05", {3, 11, 24, 40, 62}, {}, {17}}},
        {{5, 50, 0, 2, 12},
         {"Red1", "Red2", "Red3", "Red4", "Red5", "Second1", "Second2"},
         {"2026-05-19", {6, 11, 25, 28, 50}, {}, {3, 12}}},
        {{7, 50, 1, 0, 0},
         {"Red1", "Red2", "Red3", "Red4", "Red5", "Red6", "Red7", "Blue1"},
         {"2026-02-20", {1, 4, 8, 18, 27, 42, 50}, {19}}},
        {{7, 47, 3, 0, 0},
         {"Red1", "Red2", "Red3", "Red4", "Red5", "Red6", "Red7", "Blue1", "Blue2", "Blue3"},
         {"2026-06-02", {2, 9, 14, 21, 30, 38, 47}, {5, 0, 40}}},
        {{6, 90, 1, 1, 90},
         {"Red1", "Red2", "Red3", "Red4", "Red5", "Red6", "Blue1", "Second1"},
         {"2026-05-23", {5, 17, 33, 48, 71, 90}, {2}, {90}}},
    };
    for (const auto& test : cases) {
        QTemporaryDir dir;
        const Game game = gameOf(1, "SHAPED", test.shape);
        kw::testing::writeLotteryDatabase(dir.filePath(QStringLiteral("db.sqlite")), {{game, {test.draw}}});
        LotteryDatabase database(dir.filePath(QStringLiteral("db.sqlite")));
        database.open();
        EXPECT_EQ(columnsOf(database, QStringLiteral("SHAPED")),
                  QStringList({"ItemNo"}) + test.numberColumns);
        EXPECT_EQ(GameCatalog(database).allGames().front().shape(), test.shape);
        DrawStore store(database, game);
        const DrawList draws = store.all(DrawOrder::OldestFirst);
        ASSERT_EQ(draws.size(), 1u) << test.draw.date;
        EXPECT_EQ(draws[0].numbers, test.draw.numbers) << test.draw.date;
        EXPECT_EQ(draws[0].bonus, test.draw.bonus) << test.draw.date;
        EXPECT_EQ(draws[0].second, test.draw.second) << test.draw.date;

        // A draw of another shape is refused before the database sees it.
        Draw other = test.draw;
        // A new date, so that the refusal cannot come from the key of the stored row.
        other.date = "2026-09-01";
        other.second = {};
        other.numbers = {1, 2, 3, 4, 5, 6};
        // Six main numbers and no second-drum number misfit the other five shapes: those with 5 or
        // 7 main numbers by count, {6, 90, 1, 1, 90} by its missing second number. They would fit
        // this shape, whose bonus 48 is still in the copy, so it gets five instead.
        if (test.shape == GameShape{6, 49, 1, 0, 0}) {
            other.numbers = {1, 2, 3, 4, 5};
        }
        const kw::Expected<void> stored = kw::attempt([&] { store.insert(other); });
        EXPECT_EQ(stored.message().rfind("The draw of 2026-09-01 cannot be stored in SHAPED: it holds ", 0),
                  0u)
            << stored.message();
        EXPECT_EQ(store.all(DrawOrder::OldestFirst).size(), 1u);
    }
}

TEST(GameShapes, TheDamagedRowChecksFollowTheShape)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db.sqlite"));
    const Game euroMillions = gameOf(1, "EUROMILLIONS", {5, 50, 0, 2, 12});
    kw::testing::writeLotteryDatabase(path,
                                      {{euroMillions, {{"2026-05-19", {6, 11, 25, 28, 50}, {}, {3, 12}}}}});
    // Raw SQL puts the rows in without passing through DrawStore. The second row is both out of
    // range (13 over 12) and descending (13, 1); the problem expected for it is the range, so that
    // check comes first.
    for (const char* row : {"('2026-05-22', 1, 2, 3, 4, 51, 3, 12)", "('2026-05-26', 1, 2, 3, 4, 5, 13, 1)",
                            "('2026-05-29', 1, 2, 3, 4, 5, 12, 3)", "('2026-06-02', 1, 2, 3, 4, 5, 7, 7)"}) {
        kw::testing::execSql(path,
                             QStringLiteral("INSERT INTO EUROMILLIONS VALUES %1").arg(QLatin1String(row)));
    }
    LotteryDatabase database(path);
    database.open();
    DrawStore store(database, euroMillions);
    // Reading leaves damaged rows out instead of failing: one of the five rows remains.
    EXPECT_EQ(store.all(DrawOrder::OldestFirst).size(), 1u);
    const std::vector<kw::maintenance::DamagedDraw> damaged = store.damagedDraws();
    ASSERT_EQ(damaged.size(), 4u);
    EXPECT_EQ(damaged[0].problem, "main number 51 is outside 1..50");
    EXPECT_EQ(damaged[1].problem, "second-drum number 13 is outside 1..12");
    EXPECT_EQ(damaged[2].problem, "the second drum's numbers are not distinct and ascending");
    EXPECT_EQ(damaged[3].problem, "the second drum's numbers are not distinct and ascending");
}
