#include "app/tickets/ticketswindow.h"

#include "app/common/appcontext.h"
#include "app/common/coretext.h"
#include "app/common/filedialogs.h"
#include "app/common/messageboxes.h"
#include "app/common/screenfit.h"
#include "app/common/userfiles.h"
#include "app/tickets/addticketsdialog.h"
#include "app/tickets/prizeseditor.h"
#include "app/tickets/ticketplaying.h"
#include "app/tickets/tickettexts.h"
#include "app/views/chartshow.h"
#include "app/views/gridlayout.h"
#include "app/views/viewtablemodel.h"
#include "core/tickets/ticketreport.h"
#include "core/tickets/ticketviews.h"
#include "workspace/operations/odds.h"
#include "workspace/text.h"

#include <QChartView>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace kw::app {

namespace {

/// Money as a person reads it: the locale's form where it is not English (the report keeps the fixed one).
QString amount(tickets::Cents cents)
{
    return QString::fromStdString(shownNumber(tickets::amountText(cents)));
}

QString amount(double units)
{
    return QString::fromStdString(shownNumber(QString::number(units, 'f', 2).toStdString()));
}

QTableView* bookGrid(const QString& name, ViewTableModel* model, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    setUpViewGrid(*grid, 24, 18);
    model->setBaseFont(grid->font());
    grid->setModel(model);
    grid->verticalHeader()->hide();
    return grid;
}

} // namespace

TicketsWindow::TicketsWindow(AppContext& context, const QString& shownResult, std::uint64_t shownCount,
                             QWidget* parent)
    : QDialog(parent), m_context(context), m_shownResult(shownResult), m_shownCount(shownCount),
      m_summary(new QLabel(this)), m_bookModel(new ViewTableModel(this)), m_chart(new QChartView(this)),
      m_tabs(new QTabWidget(this)), m_setsModel(new ViewTableModel(this)),
      m_prizes(new PrizesEditor(context.game(), this)),
      m_addButton(new QPushButton(tr("Add Tickets..."), this)),
      m_deleteButton(new QPushButton(tr("Delete Tickets..."), this)),
      m_saveButton(new QPushButton(tr("Save Report..."), this)),
      m_closeButton(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("myTicketsWindow"));
    setWindowTitle(tr("My Tickets: %1").arg(QString::fromStdString(context.game().displayName)));
    setSizeGripEnabled(true);
    m_summary->setObjectName(QStringLiteral("ticketSummary"));
    m_summary->setWordWrap(true);
    m_bookGrid = bookGrid(QStringLiteral("ticketBookGrid"), m_bookModel, this);
    m_setsGrid = bookGrid(QStringLiteral("ticketSetsGrid"), m_setsModel, this);
    m_setsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_setsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_chart->setObjectName(QStringLiteral("balanceChart"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(160);
    m_prizes->setObjectName(QStringLiteral("prizesEditor"));
    m_tabs->setObjectName(QStringLiteral("ticketTabs"));
    m_tabs->addTab(m_setsGrid, tr("Tickets Played"));
    m_tabs->addTab(m_prizes, tr("Price and Prizes"));
    m_addButton->setObjectName(QStringLiteral("addTicketsButton"));
    m_deleteButton->setObjectName(QStringLiteral("deleteTicketsButton"));
    m_saveButton->setObjectName(QStringLiteral("saveReportButton"));
    m_saveButton->setToolTip(tr("Writes the book as CSV, a row per draw played, then the totals"));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_deleteButton->setToolTip(tr("Deletes the tickets chosen under Tickets Played"));
    for (QPushButton* button : {m_addButton, m_deleteButton, m_saveButton, m_closeButton}) {
        button->setAutoDefault(false);
    }

    // The book above; the balance beside what was played and the prizes below.
    auto* lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(m_chart);
    lower->addWidget(m_tabs);
    lower->setStretchFactor(0, 3);
    lower->setStretchFactor(1, 2);
    lower->setSizes({3000, 2000}); // shared out in these proportions once the window has its size
    auto* parts = new QSplitter(Qt::Vertical, this);
    parts->addWidget(m_bookGrid);
    parts->addWidget(lower);
    parts->setStretchFactor(0, 1);
    parts->setStretchFactor(1, 1);
    parts->setSizes({1000, 1000});
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_deleteButton);
    buttons->addWidget(m_saveButton);
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(parts, 1);
    layout->addLayout(buttons);
    resizeToFit(*this, {980, 680});

    connect(m_addButton, &QPushButton::clicked, this, &TicketsWindow::openAddTickets);
    connect(m_deleteButton, &QPushButton::clicked, this, &TicketsWindow::deleteChosenSet);
    connect(m_saveButton, &QPushButton::clicked, this, &TicketsWindow::saveReport);
    connect(m_closeButton, &QPushButton::clicked, this, &TicketsWindow::reject);
    connect(m_prizes, &PrizesEditor::saveRequested, this, &TicketsWindow::savePrizes);
    connect(&m_jobs, &JobRunner::failed, this, [this](const QString& message) {
        MessageBoxes::error(this, message);
        emit requestEnded();
    });
    connect(&m_jobs, &JobRunner::ended, this, [this] { setBusy(false); });
    refresh();
}

void TicketsWindow::refresh()
{
    Expected<tickets::TicketBook> book =
        workspace::readTicketBook(m_context.workspace(), {m_context.game(), {}, {}});
    if (!book) {
        MessageBoxes::error(this, shownText(book.failure()));
    }
    m_book = book ? std::move(*book) : tickets::TicketBook();
    const Expected<double> expected = workspace::expectedWinnings(m_context.game(), m_book.prizes);
    if (!expected) {
        MessageBoxes::error(this, shownText(expected.failure()));
    }
    m_expectedPerTicket = expected ? std::optional(*expected) : std::nullopt;
    m_bookModel->setTable(
        shownTicketTable(tickets::ticketBookTable(m_book, m_expectedPerTicket), m_book.prizes.tiers));
    applyColumnLayout(*m_bookGrid, m_bookModel->table());
    m_setsModel->setTable(shownTicketTable(tickets::ticketSetsTable(m_book), m_book.prizes.tiers));
    applyColumnLayout(*m_setsGrid, m_setsModel->table());
    showChart(*m_chart, tickets::balanceChart(m_book, m_context.game().displayName), 1);
    m_prizes->setPrizes(m_book.prizes);
    m_deleteButton->setEnabled(!m_book.sets.empty() && !isBusy());
    showSummary();
}

void TicketsWindow::showSummary()
{
    const tickets::DrawTickets total = m_book.total();
    QString text = tr("Spent %1, won %2, balance %3.")
                       .arg(amount(total.cost), amount(total.won), amount(m_book.balance()));
    if (m_expectedPerTicket && !m_book.draws.empty()) {
        // What chance gives the same tickets, beside what they won: the rest is luck, good or bad.
        const double expected = double(total.tickets) * *m_expectedPerTicket;
        const double luck = double(total.won) / 100 - expected;
        const QString luckText =
            luck >= 0 ? tr(" The same tickets were expected to win %1 in all (%2 a draw): the %3 more that "
                           "they won was luck.")
                      : tr(" The same tickets were expected to win %1 in all (%2 a draw): the %3 less that "
                           "they won was luck.");
        text += luckText.arg(amount(expected), amount(expected / double(m_book.draws.size())),
                             amount(std::abs(luck)));
    }
    if (const tickets::TierList unpriced = m_book.unpricedTiersHit(); !unpriced.empty()) {
        QStringList tiers;
        for (const tickets::PrizeTier& tier : unpriced) {
            tiers << shownTierWords(tier);
        }
        const QString last = tiers.takeLast();
        text += tr(" No prize is set for matching %1, so the tickets won at least that much.")
                    .arg(tiers.isEmpty() ? last : tr("%1 or %2").arg(tiers.join(QStringLiteral(", ")), last));
    }
    if (m_book.waitingPlays > 0) {
        text += tr(" %L1 plays wait for draws not stored yet.").arg(m_book.waitingPlays);
    }
    m_summary->setText(text);
}

void TicketsWindow::setBusy(bool busy)
{
    m_addButton->setEnabled(!busy);
    m_deleteButton->setEnabled(!busy && !m_book.sets.empty());
    m_prizes->setEnabled(!busy);
}

void TicketsWindow::openAddTickets()
{
    AddTicketsDialog dialog(m_context.game(), m_shownResult, m_shownCount, QDate::currentDate(), this);
    if (dialog.exec() == QDialog::Accepted) {
        addTickets(dialog.request());
    }
}

void TicketsWindow::addTickets(const workspace::TicketRequest& request)
{
    const auto record = [this](const Expected<tickets::TicketSet>& set) {
        if (recordRequestedTickets(m_context, set, this)) {
            refresh();
        }
        emit requestEnded();
    };
    if (request.source == tickets::TicketSource::Typed) {
        record(workspace::requestedTickets(request));
        return;
    }
    if (isBusy()) {
        return;
    }
    setBusy(true);
    m_jobs.start(
        [request](const filtration::ProgressCallback&) { return workspace::requestedTickets(request); },
        record);
}

void TicketsWindow::deleteChosenSet()
{
    const QModelIndexList chosen = m_setsGrid->selectionModel()->selectedRows();
    if (chosen.isEmpty()) {
        m_tabs->setCurrentWidget(m_setsGrid);
        MessageBoxes::information(this, tr("Choose the tickets to delete under Tickets Played."));
        return;
    }
    const tickets::SetStanding& set = m_book.sets.at(std::size_t(chosen.front().row()));
    if (!MessageBoxes::confirm(this, tr("Delete the %L1 tickets played from %2 for %3 draws?")
                                         .arg(set.tickets)
                                         .arg(QString::fromStdString(set.firstDate))
                                         .arg(set.drawCount))) {
        return;
    }
    if (const Expected<void> removed =
            workspace::removeTicketSet(m_context.workspace(), m_context.game(), set.id);
        !removed) {
        MessageBoxes::error(this, shownText(removed.failure()));
    }
    refresh();
}

void TicketsWindow::savePrizes()
{
    const std::optional<tickets::PrizeTable> prizes = m_prizes->prizes();
    if (!prizes) {
        return;
    }
    if (const Expected<void> saved =
            workspace::setTicketPrizes(m_context.workspace(), m_context.game(), *prizes);
        !saved) {
        MessageBoxes::error(this, shownText(saved.failure()));
    }
    refresh();
}

void TicketsWindow::saveReport()
{
    const QString name = FileDialogs::saveFileName(this, tr("Save Ticket Report"), tr("CSV files (*.csv)"),
                                                   QStringLiteral("csv"));
    if (!name.isEmpty() && UserFiles::write(this, name, tickets::ticketReportCsv(m_book))) {
        m_summary->setText(m_summary->text() + tr(" Saved %1.").arg(QDir::toNativeSeparators(name)));
    }
}

void TicketsWindow::reject()
{
    // A file being read is recorded once it is read; the window waits for it.
    if (!isBusy()) {
        QDialog::reject();
    }
}

} // namespace kw::app
