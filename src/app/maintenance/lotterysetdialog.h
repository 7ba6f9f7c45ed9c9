#pragma once

#include "core/model/game.h"
#include "workspace/operations/gamehistories.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace kw::app {

class AppContext;

/// The Lottery Set dialog `TfrmSelect`: the offered games with the current one checked, each with its
/// shape, how many draws it has stored and the newest of them. OK makes the checked game current, for
/// this run and the next start; Add Game and Edit Game add a game of any shape to the catalogue or
/// change the selected one.
class LotterySetDialog : public QDialog {
    Q_OBJECT

public:
    LotterySetDialog(AppContext& context, QWidget* parent);

    /// The country names of the drop-down list, in its order; the last one is empty.
    static const QStringList& countries();

signals:
    /// OK made another game current.
    void gameSwitched();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The offered games with their draw counts and newest draws, the current one checked.
    void fillList();
    /// Adds to the country list the countries of the catalogue it does not name.
    void addMissingCountries(const std::vector<workspace::GameHistory>& games);
    /// A press anywhere in the list checks the row under it, and only that one.
    void checkRowAt(const QPoint& position);
    /// Brings the first game of the chosen country into view, without checking it.
    void showFirstGameOf(int countryIndex);
    /// OK: makes the checked game current and closes the dialog.
    void switchToCheckedGame();
    void check(QTreeWidgetItem* row);
    /// Add Game: a new game of any shape, checked in the list once added.
    void addGame();
    /// Edit Game: changes the selected game.
    void editSelectedGame();
    /// Fills the list anew and checks the row of this game.
    void showAndCheck(const Game& game);

    AppContext& m_context;
    QTreeWidget* m_gameList;
    QLabel* m_lotteryNameLabel;
    QComboBox* m_countryCombo;
    std::vector<workspace::GameHistory> m_games; ///< the games of the list's rows, in row order
};

} // namespace kw::app
