#include "data/wheeldatabase.h"

#include "core/filtration/wheels/wheeltable.h"
#include "core/model/failure.h"
#include "data/bundledwheels.h"
#include "data/sqlnames.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace kw::data {

WheelDatabase::WheelDatabase(QString filePath)
    : m_filePath(std::move(filePath)), m_connectionName(uniqueConnectionName(QStringLiteral("kw-wheels")))
{
}

WheelDatabase::~WheelDatabase()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

std::vector<std::string> WheelDatabase::wheelItems(int poolSize, const QString& suffix)
{
    const QString table = QString::fromStdString(filtration::wheelTableName(poolSize, suffix.toStdString()));
    if (table.isEmpty()) {
        throw Failure(
            QStringLiteral("There is no wheel of type %1 for %2 numbers.").arg(suffix).arg(poolSize));
    }
    // A fresh application folder gets the copy built into the program; opening read only would
    // never create the file, so anything still missing is reported as such.
    installBundledWheelDatabase(m_filePath);
    if (!QFileInfo(m_filePath).isFile()) {
        throw Failure(QStringLiteral("The wheel database %1 is missing.").arg(m_filePath));
    }
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                          ? QSqlDatabase::database(m_connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(m_filePath);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1500"));
    if (!db.isOpen() && !db.open()) {
        throw Failure(QStringLiteral("The wheel database %1 cannot be opened: %2")
                          .arg(m_filePath, db.lastError().text()));
    }

    std::vector<std::string> items;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT item FROM %1").arg(quotedTableName(table)))) {
            const QString reason = query.lastError().text();
            throw Failure(
                QStringLiteral("The wheel table %1 of %2 cannot be read: %3").arg(table, m_filePath, reason));
        }
        while (query.next()) {
            items.push_back(query.value(0).toString().toStdString());
        }
    }
    db.close();
    return items;
}

} // namespace kw::data
