#pragma once

#include "core/tickets/ticketbook.h"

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
/// window is made for each use. When the draws that arrive were played in My Tickets, the status bar
/// says what they won.
class DrawMaintenance : public QObject {
    Q_OBJECT

public:
    /// The dialogs open over `window`.
    DrawMaintenance(AppContext& context, QWidget* window);

    LotterySetDialog* lotterySetDialog();
    /// The editor, which takes the ticket book as it finds it, to tell afterwards which played draws
    /// were added.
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
    /// The current game's ticket book as it stands; empty when there is no game or the book cannot
    /// be read.
    tickets::TicketBook currentBook() const;
    /// The draws changed: the window reloads and the status bar says `summary`, then what the draws
    /// that arrived since m_bookBefore did for the tickets waiting for them.
    void drawsArrived(const QString& summary);

    AppContext& m_context;
    QWidget* m_window;
    LotterySetDialog* m_lotterySet = nullptr;
    WinningNumberDialog* m_winningNumbers = nullptr;
    /// The book as a change found it, taken as each change begins, to tell which played draws came.
    tickets::TicketBook m_bookBefore;
};

} // namespace kw::app
