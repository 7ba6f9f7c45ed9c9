#pragma once

#include "core/filtration/combinations/resultrow.h"

#include <QAbstractTableModel>
#include <vector>

namespace kw::app {

/// The rows of the result grid `gdSResult`: one page of the combination file, each record with
/// its 1-based position ("Serial") and its numbers ("Drawings"), in the row layout that the grid
/// text export writes too (filtration::kResultColumns). Each cell has its display text and, in
/// kValueRole, the value its column sorts by.
class ResultPageModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// The role of a cell's raw value: the serial, or the numbers as one number that orders the
    /// records as their texts do.
    static constexpr int kValueRole = Qt::UserRole;

    explicit ResultPageModel(QObject* parent);

    /// The model column of a result column.
    static int columnOf(filtration::ResultColumn column) { return static_cast<int>(column); }

    /// The records of a page whose first record is at the 0-based index firstIndex, in file order.
    void setPage(std::uint64_t firstIndex, std::vector<filtration::Record> records);
    void clear();

    /// Whether a record holds more numbers than six, main and second drum's: such lines are shown
    /// without their leading blanks and smaller.
    static bool holdsMoreThanSix(const filtration::Record& record);

    /// The page on show: the 0-based position of its first record in the result, and its records in
    /// file order.
    std::uint64_t firstIndex() const { return m_firstIndex; }
    const std::vector<filtration::Record>& records() const { return m_records; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// Orders the rows by the values of a column; the page in file order stays what records() gives.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    filtration::ResultRow rowAt(int row) const;

    std::uint64_t m_firstIndex = 0;
    std::vector<filtration::Record> m_records;
    std::vector<std::size_t> m_order; ///< the record shown in each row
};

} // namespace kw::app
