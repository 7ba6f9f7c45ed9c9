#pragma once

#include "core/model/failure.h"

#include <QString>

namespace kw::data {

/// True for a name made of letters, digits and underscores only: the only draw-table names used.
bool isSafeTableName(const QString& name);

/// The name quoted as an SQL identifier. Throws Failure for a name that is not safe.
QString quotedTableName(const QString& name);

/// Any name, such as a column name read from a table, quoted as an SQL identifier.
QString quotedIdentifier(const QString& name);

/// A connection name no other connection of this process uses, e.g. "kw-lottery-3".
QString uniqueConnectionName(const QString& prefix);

} // namespace kw::data
