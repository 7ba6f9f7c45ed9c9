/*
 * Turns an SQL error into a Failure fit to show: busy and read-only errors are told by SQLite's
 * numeric code, not by wording, and get fixed messages.
 */
#include "data/sqlfailure.h"

namespace kw::data {

namespace {

// SQLite's primary result code: the low byte of an extended one.
int primaryCode(const QSqlError& error)
{
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    // Extended code 261 & 0xFF gives 5, busy. A code that is not a number gives -1, which matches
    // none of the constants below.
    return number ? code & 0xFF : -1;
}

constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;

} // namespace

bool isBusyError(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == kSqliteBusy || code == kSqliteLocked;
}

bool isReadOnlyError(const QSqlError& error)
{
    return primaryCode(error) == kSqliteReadOnly;
}

Failure databaseFailure(const QString& what, const QSqlError& error)
{
    if (isBusyError(error)) {
        return Failure(QString::fromLatin1(kDatabaseBusyMessage));
    }
    if (isReadOnlyError(error)) {
        return Failure(QString::fromLatin1(kDatabaseReadOnlyMessage));
    }
    // The driver's text serves only when the database gave none.
    const QString reason = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    return Failure(QStringLiteral("%1: %2").arg(what, reason));
}

} // namespace kw::data
