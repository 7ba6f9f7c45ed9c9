#pragma once

#include "core/model/combination.h"

#include <QAbstractTableModel>
#include <vector>

namespace kw::app {

/// The rows of the result grid `gdSResult`: one page of the combination file, each record with
/// its 1-based position ("Serial") and its numbers ("Drawings").
class ResultPageModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kSerial, kDrawings, kColumnCount };

    explicit ResultPageModel(QObject* parent);

    /// The records of a page whose first record is at the 0-based index firstIndex.
    void setPage(std::uint64_t firstIndex, std::vector<Combination> records);
    void clear();

    /// The page on show: the 0-based position of its first record in the result, and its records.
    std::uint64_t firstIndex() const { return m_firstIndex; }
    const std::vector<Combination>& records() const { return m_records; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    /// Display text per column; Qt::UserRole holds the position as a number.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::uint64_t m_firstIndex = 0;
    std::vector<Combination> m_records;
};

} // namespace kw::app
