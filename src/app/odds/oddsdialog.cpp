#include "app/odds/oddsdialog.h"

#include "app/common/appcontext.h"
#include "app/common/coretext.h"
#include "app/common/filedialogs.h"
#include "app/common/messageboxes.h"
#include "app/tickets/tickettexts.h"
#include "app/views/viewtexts.h"
#include "core/odds/oddsview.h"
#include "workspace/operations/odds.h"
#include "workspace/operations/ticketbook.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw::app {

namespace {

QString titleOf(const Game& game)
{
    return OddsDialog::tr("Odds: %1").arg(QString::fromStdString(game.displayName));
}

/// The odds of one ticket of the game as their table; an empty table, the reason in its note, when they
/// cannot be read.
views::ViewTable oneTicketTable(const Expected<odds::OddsTable>& odds, const Game& game)
{
    if (!odds) {
        views::ViewTable table;
        table.setNote(odds.message());
        return table;
    }
    return odds::oddsView(*odds, game.displayName, {});
}

QString shownOddsText(const std::string& english)
{
    return shownText(TextSource{"Odds", english.c_str()});
}

/// The table of the odds as the window shows it: the tiers' words, the totals' rows and the note in the
/// user's language (the grid puts its headings into it itself).
views::ViewTable shownOddsTable(views::ViewTable table, const odds::OddsTable& odds)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        std::string& words = table.cell(row, 0).text;
        const std::size_t tier = std::size_t(row);
        const std::optional<tickets::PrizeTier> named =
            tier < odds.tiers.size() ? tickets::prizeTierNamed(odds.tiers[tier].name) : std::nullopt;
        words = (named ? shownTierWords(*named) : shownOddsText(words)).toStdString();
    }
    table.setNote(shownNote(table).toStdString());
    return table;
}

} // namespace

OddsDialog::OddsDialog(AppContext& context, QWidget* parent)
    : OddsDialog(context, workspace::gameOdds(context.workspace(), {context.game(), {}, {}}), parent)
{
}

OddsDialog::OddsDialog(AppContext& context, const Expected<odds::OddsTable>& oneTicket, QWidget* parent)
    : ViewTableDialog(titleOf(context.game()), oneTicketTable(oneTicket, context.game()), parent),
      m_context(context), m_game(context.game()), m_progress(new QProgressBar(this)),
      m_ticketsButton(addButton(tr("Tickets from a File..."), QStringLiteral("oddsTicketsButton"))),
      m_stopButton(addButton(tr("Stop"), QStringLiteral("oddsStopButton")))
{
    setObjectName(QStringLiteral("oddsDialog"));
    m_ticketsButton->setToolTip(tr("The odds of the tickets of a result file played together on one draw"));
    m_progress->setObjectName(QStringLiteral("oddsProgress"));
    m_progress->setRange(0, 100);
    column()->insertWidget(column()->count() - 1, m_progress);
    setBusy(false);
    // Room for the longer note of a set of tickets, and for the progress of its count.
    resize(width(), height() + 2 * fontMetrics().lineSpacing() + m_progress->sizeHint().height());

    connect(m_ticketsButton, &QPushButton::clicked, this, &OddsDialog::chooseTicketFile);
    connect(m_stopButton, &QPushButton::clicked, &m_jobs, &JobRunner::cancel);
    connect(&m_jobs, &JobRunner::progress, m_progress, &QProgressBar::setValue);
    connect(&m_jobs, &JobRunner::failed, this, [this](const QString& message) {
        if (message != JobRunner::cancelledMessage()) {
            MessageBoxes::error(this, message);
        }
        emit countEnded();
    });
    connect(&m_jobs, &JobRunner::ended, this, [this] { setBusy(false); });
    views::ViewTable shown;
    if (oneTicket) {
        shown = shownOddsTable(table(), *oneTicket);
    } else {
        shown.setNote(shownText(oneTicket.failure()).toStdString());
    }
    setTable(table(), std::move(shown));
}

void OddsDialog::showOdds(const odds::OddsTable& odds, const std::string& source)
{
    views::ViewTable table = odds::oddsView(odds, m_game.displayName, source);
    views::ViewTable shown = shownOddsTable(table, odds);
    setTable(std::move(table), std::move(shown));
}

void OddsDialog::chooseTicketFile()
{
    const QString name = FileDialogs::openFileName(this, tr("Open Tickets"),
                                                   tr("Result files (*.txt);;Combination files (*)"));
    if (!name.isEmpty()) {
        countTickets(name, QFileInfo(name).fileName());
    }
}

void OddsDialog::countTickets(const QString& ticketFile, const QString& source)
{
    if (isBusy()) {
        return;
    }
    // The prices and prizes are read here, on the window's connection; the worker reads only the file.
    const Expected<tickets::PrizeTable> prizes = workspace::ticketPrizes(m_context.workspace(), m_game);
    if (!prizes) {
        MessageBoxes::error(this, shownText(prizes.failure()));
        emit countEnded();
        return;
    }
    setBusy(true);
    m_progress->setValue(0);
    m_jobs.start(
        [params = workspace::oddsParams(m_game, *prizes),
         ticketFile](const filtration::ProgressCallback& progress) {
            return workspace::ticketFileOdds(params, ticketFile, progress);
        },
        [this, source](const Expected<odds::OddsTable>& odds) {
            if (odds) {
                showOdds(*odds, source.toStdString());
            } else {
                MessageBoxes::error(this, shownText(odds.failure()));
            }
            emit countEnded();
        });
}

void OddsDialog::setBusy(bool busy)
{
    m_progress->setVisible(busy);
    m_stopButton->setVisible(busy);
    m_ticketsButton->setEnabled(!busy);
    setOutputEnabled(!busy);
}

void OddsDialog::reject()
{
    // A count under way is stopped; the window closes once the worker has let go.
    m_jobs.cancel();
    ViewTableDialog::reject();
}

} // namespace kw::app
