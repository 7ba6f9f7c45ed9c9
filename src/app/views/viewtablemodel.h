#pragma once

#include "core/views/viewtable.h"

#include <QAbstractTableModel>
#include <QFont>

namespace kw::app {

/// Shows a grid view built by the core: texts, cell and column colours, font colours and bold, and
/// behind each cell the value it shows (RawValueRole), by which the rows sort. Column widths and
/// visibility are the view's business (see applyColumnLayout).
class ViewTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// The number behind a cell of a column of numbers as a double; a text cell's text.
    static constexpr int RawValueRole = Qt::UserRole;

    explicit ViewTableModel(QObject* parent = nullptr);

    /// Replaces the whole table; views attached to the model are reset.
    void setTable(views::ViewTable table);
    const views::ViewTable& table() const { return m_table; }
    /// The font of the grid the model is shown in; bold cells are drawn in its bold cut.
    void setBaseFont(const QFont& font);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// Reorders the table's rows by the column, as views::sortByColumn orders them: what Save and Print
    /// take from the grid is then in the new order too.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    views::ViewTable m_table;
    QFont m_boldFont;
};

} // namespace kw::app
