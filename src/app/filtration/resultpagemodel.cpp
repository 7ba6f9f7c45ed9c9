#include "app/filtration/resultpagemodel.h"

#include "core/filtration/combinations/combinationtext.h"

namespace kw::app {

ResultPageModel::ResultPageModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultPageModel::setPage(std::uint64_t firstIndex, std::vector<Combination> records)
{
    beginResetModel();
    m_firstIndex = firstIndex;
    m_records = std::move(records);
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
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ResultPageModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const quint64 serial = m_firstIndex + row + 1;
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == kSerial ? QString::number(serial)
                                         : QString::fromStdString(filtration::drawingsText(m_records[row]));
    case Qt::UserRole:
        return serial;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant ResultPageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    return section == kSerial ? QStringLiteral("Serial") : QStringLiteral("Drawings");
}

} // namespace kw::app
