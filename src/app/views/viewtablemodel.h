#pragma once

#include "core/views/viewtable.h"

#include <QAbstractTableModel>
#include <QFont>

namespace kw::app {

/// Shows a grid view built by the core: texts, cell and column colours, font colours and bold.
/// Column widths and visibility are the view's business (see applyColumnLayout).
class ViewTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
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

private:
    views::ViewTable m_table;
    QFont m_boldFont;
};

} // namespace kw::app
