#pragma once

#include "core/views/viewtable.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace kw::app {

class ViewTableModel;

/// A report the program worked out (a ticket check, a backtest, a coverage) shown as a grid view in a
/// dialog of its own: the grid `tsReport` with the table's note under it, "Save" writing the grid text
/// file as the main window's Save writes grids, "Print" printing it as the main window prints grids,
/// and "Close".
class ViewTableDialog : public QDialog {
    Q_OBJECT

public:
    ViewTableDialog(const QString& title, views::ViewTable table, QWidget* parent);

    const views::ViewTable& table() const;
    QTableView* grid() const { return m_grid; }
    /// Shows another table in the grid, and its note.
    void setTable(views::ViewTable table);
    /// Shows the table as `shown` words it (its texts in the user's language); Save writes `table`.
    void setTable(views::ViewTable table, views::ViewTable shown);

protected:
    /// A button of the dialog's own beside Save and Print.
    QPushButton* addButton(const QString& text, const QString& objectName);
    /// Whether Save and Print can be pressed.
    void setOutputEnabled(bool enabled);
    /// The dialog's column: the grid, the note, then the buttons.
    QVBoxLayout* column() const { return m_column; }

private:
    void save();
    void print();

    views::ViewTable m_table; ///< what Save writes
    QTableView* m_grid;
    ViewTableModel* m_model;
    QLabel* m_note;
    QDialogButtonBox* m_buttons;
    QPushButton* m_save;
    QPushButton* m_print;
    QVBoxLayout* m_column;
};

} // namespace kw::app
