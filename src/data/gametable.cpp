/*
 * Translates between a Game and its row in the Game table, including the optional columns that
 * describe an unusual shape. One table of shape columns drives the adding, writing and reading, so
 * all of them agree on names, defaults and when a column is needed. A column may be missing only
 * while each game has its default value there; hence addShapeColumns has to run before a row is
 * inserted or updated.
 */
#include "data/gametable.h"

#include "data/sqlfailure.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace kw::data {

namespace {

// One nonzero count is enough, so the two columns of the second drum are needed together or not at
// all.
bool hasSecondDrum(const Game& game)
{
    return game.secondCount != 0 || game.secondBallCount != 0;
}

/// A column of the shape, its default (what a row of today's columns means) and whether a game needs
/// it.
struct ShapeColumn {
    // The name goes into SQL text unquoted, so it must be a plain identifier.
    const char* name;
    int Game::*field;
    int byDefault;
    bool (*needs)(const Game& game);
};

// Where `needs` is false, the game's value must equal the default, because insertGameRow then
// leaves the column out. A game of 6 main numbers with a second drum needs the last two columns
// but not MainCount; one of 5 without a second drum needs MainCount alone.
const ShapeColumn kShapeColumns[] = {
    {"MainCount", &Game::mainCount, 6, [](const Game& game) { return game.mainCount != 6; }},
    {"SecondCount", &Game::secondCount, 0, hasSecondDrum},
    {"SecondBallCount", &Game::secondBallCount, 0, hasSecondDrum},
};

void run(QSqlQuery& query, const QString& what)
{
    if (!query.exec()) {
        throw databaseFailure(QStringLiteral("%1 failed").arg(what), query.lastError());
    }
}

// Asks the database afresh on each call, so a column added for one game is seen when the next game
// is looked at.
bool hasColumn(QSqlDatabase db, const char* column)
{
    return db.record(QStringLiteral("Game")).indexOf(QLatin1String(column)) >= 0;
}

} // namespace

void createGameTable(QSqlDatabase db, const std::vector<Game>& games)
{
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("CREATE TABLE Game (ID INTEGER PRIMARY KEY, ShortName TEXT NOT NULL UNIQUE, "
                       "CPName TEXT NOT NULL, BallCount INTEGER NOT NULL, BounCount INTEGER NOT NULL, "
                       "Country TEXT, \"check\" TEXT)"));
    run(query, QStringLiteral("Creating the game catalogue"));
    // The table starts with the common columns only; several games needing the same column add it
    // once.
    for (const Game& game : games) {
        addShapeColumns(db, game);
    }
}

void addShapeColumns(QSqlDatabase db, const Game& game)
{
    for (const ShapeColumn& column : kShapeColumns) {
        if (!column.needs(game) || hasColumn(db, column.name)) {
            continue;
        }
        QSqlQuery query(db);
        // SQLite accepts a new NOT NULL column only with a default that is not null, and rows
        // already present take that default. Names and defaults cannot be bound as values, so they
        // are put into the text.
        query.prepare(QStringLiteral("ALTER TABLE Game ADD COLUMN %1 INTEGER NOT NULL DEFAULT %2")
                          .arg(QLatin1String(column.name))
                          .arg(column.byDefault));
        run(query,
            QStringLiteral("Adding the column %1 to the game catalogue").arg(QLatin1String(column.name)));
    }
}

void insertGameRow(QSqlDatabase db, const Game& game)
{
    // Columns and values are matched by position, so both lists must keep the same order and
    // length.
    QStringList columns{QStringLiteral("ID"),        QStringLiteral("ShortName"), QStringLiteral("CPName"),
                        QStringLiteral("BallCount"), QStringLiteral("BounCount"), QStringLiteral("Country"),
                        QStringLiteral("\"check\"")};
    QVariantList values{game.id,
                        QString::fromStdString(game.shortName),
                        QString::fromStdString(game.displayName),
                        game.ballCount,
                        game.bonusCount,
                        QString::fromStdString(game.country),
                        QString::fromStdString(game.check)};
    for (const ShapeColumn& column : kShapeColumns) {
        if (column.needs(game)) {
            columns << QLatin1String(column.name);
            values << game.*column.field;
        }
    }
    QStringList marks;
    // One mark per column: the seven common ones and MainCount make eight for a game of 5 numbers
    // without a second drum.
    marks.fill(QStringLiteral("?"), columns.size());
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO Game (%1) VALUES (%2)")
                      .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    run(query, QStringLiteral("Adding a game to the catalogue"));
}

// ID and check are not written, so they keep their stored values. A short name without a row
// changes nothing and raises no failure; GameCatalog::change looks the game up beforehand.
void updateGameRow(QSqlDatabase db, const Game& game)
{
    QStringList assignments{QStringLiteral("CPName = ?"), QStringLiteral("BallCount = ?"),
                            QStringLiteral("BounCount = ?"), QStringLiteral("Country = ?")};
    QVariantList values{QString::fromStdString(game.displayName), game.ballCount, game.bonusCount,
                        QString::fromStdString(game.country)};
    for (const ShapeColumn& column : kShapeColumns) {
        // Goes by what the table has, not by what the game needs: a game going from 5 main numbers
        // back to 6 no longer needs MainCount, yet the stored 5 must be overwritten.
        if (hasColumn(db, column.name)) {
            assignments << QLatin1String(column.name) + QStringLiteral(" = ?");
            values << game.*column.field;
        }
    }
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("UPDATE Game SET %1 WHERE ShortName = ?").arg(assignments.join(QStringLiteral(", "))));
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    // Bound last because its mark, in the WHERE clause, follows those of the assignments.
    query.addBindValue(QString::fromStdString(game.shortName));
    run(query, QStringLiteral("Changing a game of the catalogue"));
}

// The query must stand on a row, after a successful next().
Game gameFromRow(const QSqlQuery& query)
{
    Game game;
    game.id = query.value(QStringLiteral("ID")).toInt();
    game.shortName = query.value(QStringLiteral("ShortName")).toString().toStdString();
    game.displayName = query.value(QStringLiteral("CPName")).toString().toStdString();
    game.ballCount = query.value(QStringLiteral("BallCount")).toInt();
    game.bonusCount = query.value(QStringLiteral("BounCount")).toInt();
    game.country = query.value(QStringLiteral("Country")).toString().toStdString();
    game.check = query.value(QStringLiteral("check")).toString().toStdString();
    const QSqlRecord record = query.record();
    for (const ShapeColumn& column : kShapeColumns) {
        const int index = record.indexOf(QLatin1String(column.name));
        // The index is tested first, since a missing column gives -1. A row from a table without
        // shape columns reads as 6 main numbers and 0 for both second counts.
        game.*column.field = index < 0 || query.isNull(index) ? column.byDefault : query.value(index).toInt();
    }
    return game;
}

} // namespace kw::data
