#include "data/transaction.h"

#include "core/model/failure.h"
#include "data/lotterydatabase.h"

#include <QSqlError>

namespace kw::data {

void inTransaction(const LotteryDatabase& database, const QString& what, const std::function<void()>& work)
{
    QSqlDatabase db = database.connection();
    if (!db.transaction()) {
        throw Failure(QStringLiteral("The lottery database %1 cannot start a transaction: %2")
                          .arg(database.filePath(), db.lastError().text()));
    }
    try {
        work();
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const QString reason = db.lastError().text();
        db.rollback();
        throw Failure(QStringLiteral("%1 in %2 failed: %3").arg(what, database.filePath(), reason));
    }
}

} // namespace kw::data
