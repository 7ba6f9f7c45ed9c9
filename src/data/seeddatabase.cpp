#include "data/seeddatabase.h"

#include "core/filtration/combinations/scratchfile.h"
#include "core/maintenance/drawcsv.h"
#include "core/model/failure.h"
#include "data/drawstore.h"
#include "data/gametable.h"
#include "data/lotterydatabase.h"
#include "data/sqlnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <vector>

namespace kw::data {

namespace {

QByteArray readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Failure(QStringLiteral("The built-in seed %1 is missing.").arg(path));
    }
    return file.readAll();
}

std::vector<Game> seedCatalogue()
{
    const QList<QByteArray> lines = readResource(QStringLiteral(":/seed/games.csv")).split('\n');
    std::vector<Game> games;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i)).trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const QStringList f = line.split(QLatin1Char(','));
        if (f.size() != 10) {
            throw Failure(QStringLiteral("The built-in game catalogue is malformed at line %1.").arg(i + 1));
        }
        Game game;
        game.id = f[0].toInt();
        game.shortName = f[1].toStdString();
        game.displayName = f[2].toStdString();
        game.ballCount = f[3].toInt();
        game.bonusCount = f[4].toInt();
        game.country = f[5].toStdString();
        game.check = f[6].toStdString();
        game.mainCount = f[7].toInt();
        game.secondCount = f[8].toInt();
        game.secondBallCount = f[9].toInt();
        games.push_back(game);
    }
    return games;
}

} // namespace

void writeGameCatalogue(QSqlDatabase db, const std::vector<Game>& games)
{
    createGameTable(db, games);
    for (const Game& game : games) {
        insertGameRow(db, game);
    }
}

namespace {

void writeHistories(const LotteryDatabase& database, const std::vector<Game>& games)
{
    for (const Game& game : games) {
        DrawStore::createTable(database.connection(), game);
        const QString resource =
            QStringLiteral(":/seed/draws/%1.csv").arg(QString::fromStdString(game.shortName));
        if (!QFileInfo::exists(resource)) {
            continue;
        }
        const QByteArray text = readResource(resource);
        const Expected<DrawList> draws = maintenance::readDrawCsv(
            std::string_view(text.constData(), std::size_t(text.size())), game.shape());
        if (!draws) {
            throw Failure(
                QStringLiteral("The built-in history of %1 is malformed: %2")
                    .arg(QString::fromStdString(game.shortName), QString::fromStdString(draws.message())));
        }
        DrawStore(database, game).importDraws(*draws);
    }
}

} // namespace

void createSeedDatabase(const QString& filePath)
{
    const QFileInfo target(filePath);
    if (!QDir().mkpath(target.absolutePath())) {
        throw Failure(QStringLiteral("The folder %1 cannot be created.").arg(target.absolutePath()));
    }
    // A name of this run's own: two programs that start at once on a new folder each build a whole
    // seed, and the first to finish provides the database.
    filtration::ScratchFile part(filePath.toStdString(), "part");
    const QString partPath = QString::fromStdString(part.path().string());
    {
        const std::vector<Game> games = seedCatalogue();
        // A plain SQLite connection on the part file; the database is only a lottery database once complete.
        const QString connection = uniqueConnectionName(QStringLiteral("kw-seed"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(partPath);
        bool written = false;
        QString reason;
        if (db.open()) {
            try {
                db.transaction();
                writeGameCatalogue(db, games);
                db.commit();
                db.close();
                LotteryDatabase database(partPath);
                database.open();
                writeHistories(database, games);
                database.close();
                written = true;
            } catch (const Failure& error) {
                reason = QString::fromStdString(error.message());
            }
        } else {
            reason = db.lastError().text();
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
        if (!written) {
            throw Failure(
                QStringLiteral("The lottery database %1 cannot be created: %2").arg(filePath, reason));
        }
    }
    // Renaming never replaces a database that another program finished first.
    if (QFile::rename(partPath, filePath)) {
        part.release();
    } else if (!QFileInfo::exists(filePath)) {
        throw Failure(
            QStringLiteral("The lottery database %1 cannot be created: renaming the new file failed.")
                .arg(filePath));
    }
}

} // namespace kw::data
