#pragma once

#include "core/maintenance/drawentry.h"
#include "core/model/draw.h"
#include "core/model/expected.h"

#include <QDialog>

class QLabel;
class QTableView;

namespace kw::app {

class AppContext;
class NumberEntryDialog;
class ViewTableModel;

/// The winning-number editor `TfrmInsert` ("Edit Number"): every draw of the current game, oldest
/// first, with Add, Edit and Delete. When it closes after a change the main window reloads.
class WinningNumberDialog : public QDialog {
    Q_OBJECT

public:
    WinningNumberDialog(AppContext& context, QWidget* parent);

    /// Adds a draw from the entry dialog's fields, its bonus numbers typed one a field; shows why not,
    /// or that it was added. True when added.
    bool addDraw(const QDate& date, const QString& entry, const QStringList& bonus, QWidget* messageParent);
    /// Changes the numbers and bonus numbers of the draw of `date`; true when changed.
    bool changeDraw(const QDate& date, const QString& entry, const QStringList& bonus,
                    QWidget* messageParent);
    /// The same for the numbers typed in boxes, for a game of a shape other than pick-six.
    bool addBoxedDraw(const QDate& date, const maintenance::BoxedNumbers& typed, QWidget* messageParent);
    bool changeBoxedDraw(const QDate& date, const maintenance::BoxedNumbers& typed, QWidget* messageParent);
    /// What the current game draws: what the entry dialog asks for.
    GameShape gameShape() const;

    NumberEntryDialog* entryDialog() const { return m_entry; }
    bool changed() const { return m_changed; }

    void done(int result) override;

signals:
    /// The editor closed after it changed the draws.
    void closedAfterChange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Shows that the draw of `date` was added or changed (`doneText`, its %1 the date), or why not; true
    /// when it was.
    bool reportEntry(const Expected<maintenance::EntryProblem>& entry, const QString& emptyText,
                     const QString& doneText, const QString& date, QWidget* messageParent);
    /// Every draw of the current game, the newest row current and in view.
    void fillGrid();
    /// Add: the entry dialog for a draw dated today.
    void openAddEntry();
    /// Edit: the entry dialog for new numbers of the current row's draw.
    void openChangeEntry();
    /// Delete: removes the current row's draw once the user confirms.
    void deleteCurrentDraw();
    /// The draw of the grid's current row; null when no row is current.
    const Draw* currentDraw() const;

    AppContext& m_context;
    NumberEntryDialog* m_entry;
    QLabel* m_gameNameLabel;
    QLabel* m_recordCountLabel;
    QTableView* m_grid;
    ViewTableModel* m_model;
    DrawList m_draws;
    int m_changingRound = 1; ///< the round of the draw that Edit opened
    bool m_changed = false;
};

} // namespace kw::app
