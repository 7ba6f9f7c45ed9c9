#pragma once

#include "core/model/failure.h"

#include <QString>
#include <functional>

namespace kw::data {

class LotteryDatabase;

/// Runs `work` in one transaction on the database's connection: everything it wrote is kept, or,
/// when it throws or the commit fails, nothing. The transaction takes the database for writing at
/// once (BEGIN IMMEDIATE), so that what the work reads stays true until it has written, and two
/// programs updating one database take turns (the busy timeout waits) instead of failing half-way.
/// Called within a transaction under way on the connection, the work joins that one. Throws what
/// `work` throws, and Failure (saying `what` failed) when the transaction cannot start or be committed.
void inTransaction(const LotteryDatabase& database, const QString& what, const std::function<void()>& work);

} // namespace kw::data
