#pragma once

#include "core/views/viewtable.h"

#include <QDialog>

class QTableView;

namespace kw::app {

class ViewTableModel;

/// A report the program worked out (a ticket check, a backtest, a coverage) shown as a grid view in a
/// dialog of its own: the grid `tsReport`, "Save" writing the grid text file as the main window's
/// Save writes grids, "Print" printing it as the main window prints grids, and "Close".
class ViewTableDialog : public QDialog {
    Q_OBJECT

public:
    ViewTableDialog(const QString& title, views::ViewTable table, QWidget* parent);

    const views::ViewTable& table() const;
    QTableView* grid() const { return m_grid; }

private:
    void save();
    void print();

    QTableView* m_grid;
    ViewTableModel* m_model;
};

} // namespace kw::app
