#include "data/gamecatalog.h"

#include "core/model/failure.h"
#include "data/drawstore.h"
#include "data/gametable.h"
#include "data/lotterydatabase.h"
#include "data/sqlfailure.h"
#include "data/sqlnames.h"
#include "data/transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace kw::data {

GameCatalog::GameCatalog(const LotteryDatabase& database) : m_database(database) {}

std::vector<Game> GameCatalog::select(const QString& where, const QString& value) const
{
    QSqlQuery query(m_database.connection());
    query.prepare(QStringLiteral("SELECT * FROM Game %1 ORDER BY ID ASC").arg(where));
    if (!where.isEmpty()) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        throw databaseFailure(
            QStringLiteral("Reading the game catalogue of %1 failed").arg(m_database.filePath()),
            query.lastError());
    }
    std::vector<Game> games;
    while (query.next()) {
        games.push_back(gameFromRow(query));
    }
    return games;
}

std::vector<Game> GameCatalog::allGames() const
{
    return select(QString(), QString());
}

std::vector<Game> GameCatalog::offeredGames() const
{
    return select(QStringLiteral("WHERE \"check\" = ?"), QStringLiteral("OK"));
}

std::optional<Game> GameCatalog::findByShortName(const QString& shortName) const
{
    const std::vector<Game> games = select(QStringLiteral("WHERE ShortName = ?"), shortName);
    return games.empty() ? std::nullopt : std::optional<Game>(games.front());
}

std::optional<Game> GameCatalog::findByDisplayName(const QString& displayName) const
{
    const std::vector<Game> games = select(QStringLiteral("WHERE CPName = ?"), displayName);
    return games.empty() ? std::nullopt : std::optional<Game>(games.front());
}

void GameCatalog::add(Game game)
{
    QSqlDatabase db = m_database.connection();
    inTransaction(
        m_database, QStringLiteral("Adding the game %1").arg(QString::fromStdString(game.shortName)), [&] {
            QSqlQuery query(db);
            // Table names compare without regard to letter case.
            query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE lower(name) = lower(?)"));
            query.addBindValue(QString::fromStdString(game.shortName));
            if (!query.exec()) {
                throw databaseFailure(
                    QStringLiteral("Reading the tables of %1 failed").arg(m_database.filePath()),
                    query.lastError());
            }
            if (query.next()) {
                throw Failure(QStringLiteral("The lottery database %1 has a table %2 already.")
                                  .arg(m_database.filePath(), query.value(0).toString()));
            }
            query.finish();
            if (!query.exec(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM Game")) || !query.next()) {
                throw databaseFailure(
                    QStringLiteral("Reading the game catalogue of %1 failed").arg(m_database.filePath()),
                    query.lastError());
            }
            game.id = query.value(0).toInt();
            query.finish();
            addShapeColumns(db, game);
            insertGameRow(db, game);
            DrawStore::createTable(db, game);
        });
}

void GameCatalog::change(const Game& game)
{
    const std::optional<Game> stored = findByShortName(QString::fromStdString(game.shortName));
    if (!stored) {
        throw Failure(QStringLiteral("The game %1 is not in the game catalogue of %2.")
                          .arg(QString::fromStdString(game.shortName), m_database.filePath()));
    }
    QSqlDatabase db = m_database.connection();
    inTransaction(
        m_database, QStringLiteral("Changing the game %1").arg(QString::fromStdString(game.shortName)), [&] {
            addShapeColumns(db, game);
            updateGameRow(db, game);
            if (stored->shape() == game.shape()) {
                return;
            }
            QSqlQuery query(db);
            const QString table = quotedTableName(QString::fromStdString(game.shortName));
            if (!query.exec(QStringLiteral("DROP TABLE %1").arg(table))) {
                throw databaseFailure(QStringLiteral("Dropping the draw table %1 failed").arg(table),
                                      query.lastError());
            }
            DrawStore::createTable(db, game);
        });
}

} // namespace kw::data
