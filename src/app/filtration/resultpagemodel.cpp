#include "app/filtration/resultpagemodel.h"

#include "app/common/coretext.h"

#include <algorithm>
#include <numeric>

namespace kw::app {

using filtration::kResultColumns;

ResultPageModel::ResultPageModel(QObject* parent) : QAbstractTableModel(parent) {}

bool ResultPageModel::holdsMoreThanSix(const filtration::Record& record)
{
    return record.numbers.size() + record.second.size() > 6;
}

void ResultPageModel::setPage(std::uint64_t firstIndex, std::vector<filtration::Record> records)
{
    beginResetModel();
    m_firstIndex = firstIndex;
    m_records = std::move(records);
    m_order.resize(m_records.size());
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
    endResetModel();
}

void ResultPageModel::clear()
{
    setPage(0, {});
}

int ResultPageModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

int ResultPageModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kResultColumns.size());
}

filtration::ResultRow ResultPageModel::rowAt(int row) const
{
    const std::size_t record = m_order[static_cast<std::size_t>(row)];
    return {m_firstIndex + record + 1, m_records[record]};
}

QVariant ResultPageModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const filtration::ResultColumn column = kResultColumns[static_cast<std::size_t>(index.column())].column;
    switch (role) {
    case Qt::DisplayRole: {
        const filtration::ResultRow row = rowAt(index.row());
        const QString text = QString::fromStdString(row.text(column));
        // A line of more numbers than six keeps to its numbers, so that it shows whole in the narrowest
        // window; the lines of six stand as they always have.
        return column == filtration::ResultColumn::Drawings && holdsMoreThanSix(row.numbers) ? text.trimmed()
                                                                                             : text;
    }
    case kValueRole:
        return QVariant::fromValue<quint64>(rowAt(index.row()).value(column));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant ResultPageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount()) {
        return {};
    }
    return shownText(kResultColumns[static_cast<std::size_t>(section)].headingText());
}

void ResultPageModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount()) {
        return;
    }
    const filtration::ResultColumn sorted = kResultColumns[static_cast<std::size_t>(column)].column;
    const auto value = [this, sorted](std::size_t record) {
        return filtration::ResultRow{m_firstIndex + record + 1, m_records[record]}.value(sorted);
    };
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> recordsBefore;
    for (const QModelIndex& index : before) {
        recordsBefore.push_back(m_order[static_cast<std::size_t>(index.row())]);
    }
    std::stable_sort(m_order.begin(), m_order.end(), [&](std::size_t a, std::size_t b) {
        return order == Qt::AscendingOrder ? value(a) < value(b) : value(b) < value(a);
    });
    std::vector<int> rowOf(m_order.size());
    for (std::size_t row = 0; row < m_order.size(); ++row) {
        rowOf[m_order[row]] = static_cast<int>(row);
    }
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i) {
        after.append(index(rowOf[recordsBefore[static_cast<std::size_t>(i)]], before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

} // namespace kw::app
