#pragma once

#include <QObject>

namespace kw::app {

class LotterySetDialog;
class MainWindow;
class WinningNumberDialog;

/// Runs the menu entries that change the draws or the game: Lottery Set, Edit Winning Number, Import
/// Draws and Data Download. The Lottery Set dialog and the editor are made on first use and kept, so
/// that they keep their choices and texts; the download window is made for each use.
class DrawMaintenance : public QObject {
    Q_OBJECT

public:
    explicit DrawMaintenance(MainWindow& main);

    LotterySetDialog* lotterySetDialog();
    WinningNumberDialog* winningNumberDialog();

private:
    MainWindow& m_main;
    LotterySetDialog* m_lotterySet = nullptr;
    WinningNumberDialog* m_winningNumbers = nullptr;
};

} // namespace kw::app
