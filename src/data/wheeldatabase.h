#pragma once

#include "core/model/failure.h"

#include <QString>
#include <string>
#include <vector>

namespace kw::data {

/// The wheel database RollMatrix/RollMatrix.sqlite, opened read only: one table per pool size and
/// wheel type ("1265": twelve numbers, "5 In 6"), each row a twelve-digit `item` of six positions.
/// Every instance has a connection of its own, so a worker thread reads through its own instance
/// (made and used on that thread).
class WheelDatabase {
public:
    explicit WheelDatabase(QString filePath);
    ~WheelDatabase();
    WheelDatabase(const WheelDatabase&) = delete;
    WheelDatabase& operator=(const WheelDatabase&) = delete;

    /// The `item` texts of the wheel table of this pool size and type suffix, in the table's order.
    /// A missing file is first made from the copy built into the program. Throws Failure, naming
    /// the file or table, when the file cannot be had or read, the pool size or suffix names no
    /// table, or the table does not exist.
    std::vector<std::string> wheelItems(int poolSize, const QString& suffix);

private:
    QString m_filePath;
    QString m_connectionName;
};

} // namespace kw::data
