#pragma once

#include "app/common/jobrunner.h"
#include "app/output/viewtabledialog.h"
#include "core/model/expected.h"
#include "core/model/game.h"
#include "core/odds/oddstable.h"

class QProgressBar;

namespace kw::app {

class AppContext;

/// Tools > "Odds": what a ticket of the current game can win. The grid holds each prize tier with the
/// draws that reach it, its probability, "1 in", the game's fixed prize and the expected value, then
/// winning any tier and the expected return per unit staked; Save and Print as every report dialog.
/// For a set of tickets (a result file, chosen with "Tickets from a File..." or handed over by
/// countTickets) the same figures are of the set played together on one draw; the draws in which at
/// least one ticket wins are counted on a worker thread, with its progress and a "Stop" button.
class OddsDialog : public ViewTableDialog {
    Q_OBJECT

public:
    OddsDialog(AppContext& context, QWidget* parent);

    /// Counts the odds of the tickets of a result file of the game (a result text file or a combination
    /// file), named `source` in the note ("picks.txt", "the Filtration result"). What was on show stays
    /// until the count ends; a failure is reported and leaves it.
    void countTickets(const QString& ticketFile, const QString& source);
    bool isBusy() const { return m_jobs.isBusy(); }

    void reject() override;

signals:
    /// A count of a set ended: its odds are on show, or a message said why they are not.
    void countEnded();

private:
    OddsDialog(AppContext& context, const Expected<odds::OddsTable>& oneTicket, QWidget* parent);

    /// Shows the odds, their texts in the user's language; Save writes them in English.
    void showOdds(const odds::OddsTable& odds, const std::string& source);
    void chooseTicketFile();
    void setBusy(bool busy);

    AppContext& m_context;
    Game m_game;
    JobRunner m_jobs;
    QProgressBar* m_progress;
    QPushButton* m_ticketsButton;
    QPushButton* m_stopButton;
};

} // namespace kw::app
