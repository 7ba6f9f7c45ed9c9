#include "app/views/viewtablemodel.h"

#include "app/common/coretext.h"
#include "app/views/viewtexts.h"
#include "core/views/rowsort.h"

#include <QColor>

namespace kw::app {

namespace {

QColor toColor(views::Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

ViewTableModel::ViewTableModel(QObject* parent) : QAbstractTableModel(parent)
{
    m_boldFont.setBold(true);
}

void ViewTableModel::setBaseFont(const QFont& font)
{
    m_boldFont = font;
    m_boldFont.setBold(true);
}

void ViewTableModel::setTable(views::ViewTable table)
{
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int ViewTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.rowCount();
}

int ViewTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant ViewTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_table.rowCount() || index.column() >= m_table.columnCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // Numbers in the locale's form; the table itself, which Save writes, keeps the fixed one.
        return QString::fromStdString(shownNumber(m_table.cell(row, column).text));
    case Qt::BackgroundRole:
        return toColor(m_table.backgroundOf(row, column));
    case Qt::ForegroundRole:
        return toColor(m_table.cell(row, column).font);
    case Qt::FontRole:
        return m_table.isBold(row, column) ? QVariant(m_boldFont) : QVariant();
    case RawValueRole: {
        const views::ViewCell& cell = m_table.cell(row, column);
        return cell.value ? QVariant(*cell.value) : QVariant(QString::fromStdString(cell.text));
    }
    default:
        return {};
    }
}

void ViewTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_table.columnCount())
        return;
    beginResetModel();
    views::sortByColumn(m_table, column, order == Qt::AscendingOrder);
    endResetModel();
}

QVariant ViewTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // The row bar carries no numbers.
    if (orientation == Qt::Vertical)
        return QString();
    if (section < 0 || section >= m_table.columnCount())
        return {};
    return shownViewText(m_table.column(section).heading);
}

} // namespace kw::app
