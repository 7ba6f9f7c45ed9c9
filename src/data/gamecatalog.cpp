#include "data/gamecatalog.h"

#include "core/model/failure.h"
#include "data/lotterydatabase.h"
#include "data/sqlfailure.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace kw::data {

namespace {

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
    return game;
}

} // namespace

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

} // namespace kw::data
