#pragma once

#include "core/model/failure.h"

#include <QSqlDatabase>
#include <QString>

namespace kw::data {

/// The lottery database data/db.sqlite: table `Game` and one draw table per game. Each instance is a
/// connection of its own, so a dialog or a worker thread opens its own instance on the same file.
class LotteryDatabase {
public:
    /// A read-only connection never writes, so a server that only reads cannot harm the file.
    enum class Access { ReadWrite, ReadOnly };

    explicit LotteryDatabase(QString filePath, Access access = Access::ReadWrite);
    ~LotteryDatabase();
    LotteryDatabase(const LotteryDatabase&) = delete;
    LotteryDatabase& operator=(const LotteryDatabase&) = delete;

    /// Opens the file. Throws Failure, naming the file, when it does not exist (a new database is made
    /// with createSeedDatabase), cannot be opened, is not a database, is locked or has no `Game` table.
    void open();
    void close();
    bool isOpen() const;

    QString filePath() const { return m_filePath; }
    QSqlDatabase connection() const;

    /// How many inTransaction calls are under way on this connection; it starts only the outermost.
    int& transactionDepth() const { return m_transactionDepth; }

    /// How long a statement waits for another program's hold on the file before it fails.
    static constexpr int kBusyTimeout = 5000; ///< milliseconds

private:
    QString m_filePath;
    Access m_access;
    QString m_connectionName;
    mutable int m_transactionDepth = 0;
};

} // namespace kw::data
