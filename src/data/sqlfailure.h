#pragma once

#include "core/model/failure.h"

#include <QSqlError>
#include <QString>

namespace kw::data {

/// What a person is told when another program holds the database longer than the busy timeout waits.
inline constexpr const char* kDatabaseBusyMessage =
    "Another program is updating this folder's database; try again when it has finished.";
/// What a person is told when the database cannot be written.
inline constexpr const char* kDatabaseReadOnlyMessage =
    "The database cannot be written: the folder is read-only.";

/// Whether the error says that another connection held the database (SQLite's busy or locked).
bool isBusyError(const QSqlError& error);
/// Whether the error says that the database cannot be written (SQLite's read-only errors).
bool isReadOnlyError(const QSqlError& error);

/// The failure of a statement on a database in words: kDatabaseBusyMessage, kDatabaseReadOnlyMessage,
/// or else `what` ("Adding a draw of CA649 in FILE failed") with SQLite's reason, without the SQL
/// driver's own words.
Failure databaseFailure(const QString& what, const QSqlError& error);

} // namespace kw::data
