#include "data/lotterydatabase.h"

#include "core/model/failure.h"
#include "data/quotedtext.h"
#include "data/sqlfailure.h"
#include "data/sqlnames.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace kw::data {

namespace {

Failure lockedFailure(const QString& filePath)
{
    return Failure(QStringLiteral("The lottery database %1 is locked. %2")
                       .arg(filePath, QString::fromLatin1(kDatabaseBusyMessage)));
}

/// The first finding of SQLite's integrity check; empty when the file is sound. Throws Failure when
/// another program holds the file.
QString integrityProblem(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check(1)"))) {
        if (isBusyError(query.lastError())) {
            throw lockedFailure(db.databaseName());
        }
        return query.lastError().databaseText();
    }
    const QString finding = query.next() ? query.value(0).toString() : QStringLiteral("no answer");
    return finding == QLatin1String("ok") ? QString() : quoted(finding);
}

} // namespace

LotteryDatabase::LotteryDatabase(QString filePath, Access access)
    : m_filePath(std::move(filePath)), m_access(access),
      m_connectionName(uniqueConnectionName(QStringLiteral("kw-lottery")))
{
}

LotteryDatabase::~LotteryDatabase()
{
    close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void LotteryDatabase::open()
{
    close();
    // SQLite would make an empty file, which is no lottery database.
    if (!QFileInfo::exists(m_filePath)) {
        throw Failure(QStringLiteral("The lottery database %1 does not exist.").arg(m_filePath));
    }
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                          ? QSqlDatabase::database(m_connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(m_filePath);
    const QString timeout = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeout);
    db.setConnectOptions(m_access == Access::ReadOnly ? timeout + QStringLiteral(";QSQLITE_OPEN_READONLY")
                                                      : timeout);
    if (!db.open()) {
        throw databaseFailure(QStringLiteral("The lottery database %1 cannot be opened").arg(m_filePath),
                              db.lastError());
    }
    // SQLite opens any file lazily; the first read tells whether it is a database and has the catalogue.
    QSqlQuery query(db);
    if (!query.exec(
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'Game'"))) {
        const QSqlError error = query.lastError();
        query.finish();
        db.close();
        if (isBusyError(error)) {
            throw lockedFailure(m_filePath);
        }
        throw databaseFailure(QStringLiteral("The lottery database %1 cannot be read").arg(m_filePath),
                              error);
    }
    const bool hasCatalogue = query.next() && query.value(0).toInt() > 0;
    query.finish();
    if (!hasCatalogue) {
        db.close();
        throw Failure(
            QStringLiteral("The lottery database %1 has no Game table; it is not a lottery database.")
                .arg(m_filePath));
    }
    // A damaged page can change a stored number into another valid one, which no check of the rows
    // can see; SQLite's own check of the whole file can (a few milliseconds for a few megabytes).
    // Its quick form misses damage to the date index, so the full one runs.
    QString damage;
    try {
        damage = integrityProblem(db);
    } catch (const Failure&) {
        db.close();
        throw;
    }
    if (!damage.isEmpty()) {
        db.close();
        throw Failure(QStringLiteral("The lottery database %1 is damaged (%2). Put back a copy saved before "
                                     "the damage, or recover what it holds with sqlite3's .recover command.")
                          .arg(m_filePath, damage));
    }
}

void LotteryDatabase::close()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
}

bool LotteryDatabase::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName) &&
           QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase LotteryDatabase::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

} // namespace kw::data
