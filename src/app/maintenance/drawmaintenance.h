#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace kw::app {

class AppContext;
class LotterySetDialog;
class OfficialUpdateDialog;
class WinningNumberDialog;

/// Runs the menu entries that change the draws or the game: Lottery Set, Edit Winning Number, Import
/// Draws, Import Official Results File, Data Download and Update from Official Results, and says
/// when the window must reload. The Lottery Set dialog and the
/// editor are made on first use and kept, so that they keep their choices and texts; the download
/// window is made for each use.
class DrawMaintenance : public QObject {
    Q_OBJECT

public:
    /// The dialogs open over `window`.
    DrawMaintenance(AppContext& context, QWidget* window);

    LotterySetDialog* lotterySetDialog();
    WinningNumberDialog* winningNumberDialog();

    void openLotterySet();
    void openWinningNumberEditor();
    /// Asks for a draw file and imports it.
    void importDraws();
    void importDrawFile(const QString& path);
    void download();
    /// Asks for a results file saved from a lottery operator's site and imports it.
    void importOfficialResults();
    /// The Update from Official Results window, telling this object what its updates did.
    std::unique_ptr<OfficialUpdateDialog> officialUpdateDialog();
    void updateFromOfficialResults();

signals:
    /// The current game's draws changed.
    void drawsChanged();
    /// Another game became current.
    void gameSwitched();
    /// What a change did, for the status bar ("Added 2 draws").
    void feedback(const QString& text);

private:
    void imported(int draws);

    AppContext& m_context;
    QWidget* m_window;
    LotterySetDialog* m_lotterySet = nullptr;
    WinningNumberDialog* m_winningNumbers = nullptr;
};

} // namespace kw::app
