#include "app/odds/oddsdialog.h"

#include "app/common/appcontext.h"
#include "app/common/filedialogs.h"
#include "app/common/messageboxes.h"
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
    return QStringLiteral("Odds: %1").arg(QString::fromStdString(game.displayName));
}

/// The odds of one ticket of the game, as its table; an empty table, the reason in its note, when
/// they cannot be read.
views::ViewTable oneTicketTable(workspace::Workspace& workspace, const Game& game)
{
    const Expected<odds::OddsTable> odds = workspace::gameOdds(workspace, {game, {}, {}});
    if (!odds) {
        views::ViewTable table;
        table.setNote(odds.message());
        return table;
    }
    return odds::oddsView(*odds, game.displayName, {});
}

} // namespace

OddsDialog::OddsDialog(AppContext& context, QWidget* parent)
    : ViewTableDialog(titleOf(context.game()), oneTicketTable(context.workspace(), context.game()), parent),
      m_context(context), m_game(context.game()), m_progress(new QProgressBar(this)),
      m_ticketsButton(
          addButton(QStringLiteral("Tickets from a File..."), QStringLiteral("oddsTicketsButton"))),
      m_stopButton(addButton(QStringLiteral("Stop"), QStringLiteral("oddsStopButton")))
{
    setObjectName(QStringLiteral("oddsDialog"));
    m_ticketsButton->setToolTip(
        QStringLiteral("The odds of the tickets of a result file played together on one draw"));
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
}

void OddsDialog::chooseTicketFile()
{
    const QString name = FileDialogs::openFileName(
        this, QStringLiteral("Open Tickets"), QStringLiteral("Result files (*.txt);;Combination files (*)"));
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
        MessageBoxes::error(this, QString::fromStdString(prizes.message()));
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
                setTable(odds::oddsView(*odds, m_game.displayName, source.toStdString()));
            } else {
                MessageBoxes::error(this, QString::fromStdString(odds.message()));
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
