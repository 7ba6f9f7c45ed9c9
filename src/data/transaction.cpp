#include "data/transaction.h"

#include "core/model/failure.h"
#include "data/lotterydatabase.h"
#include "data/sqlfailure.h"

#include <QSqlError>
#include <QSqlQuery>

namespace kw::data {

namespace {

void run(const LotteryDatabase& database, const QString& statement, const QString& what)
{
    QSqlQuery query(database.connection());
    if (!query.exec(statement)) {
        throw databaseFailure(QStringLiteral("%1 in %2 failed").arg(what, database.filePath()),
                              query.lastError());
    }
}

} // namespace

void inTransaction(const LotteryDatabase& database, const QString& what, const std::function<void()>& work)
{
    int& depth = database.transactionDepth();
    if (depth > 0) {
        work();
        return;
    }
    run(database, QStringLiteral("BEGIN IMMEDIATE"), what);
    ++depth;
    try {
        work();
        run(database, QStringLiteral("COMMIT"), what);
    } catch (...) {
        --depth;
        QSqlQuery(database.connection()).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    --depth;
}

} // namespace kw::data
