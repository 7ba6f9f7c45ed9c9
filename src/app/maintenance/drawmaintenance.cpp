#include "app/maintenance/drawmaintenance.h"

#include "app/common/appcontext.h"
#include "app/maintenance/downloaddialog.h"
#include "app/maintenance/drawimport.h"
#include "app/maintenance/lotterysetdialog.h"
#include "app/maintenance/officialimport.h"
#include "app/maintenance/officialupdatedialog.h"
#include "app/maintenance/winningnumberdialog.h"
#include "core/model/expected.h"
#include "core/tickets/arrivednews.h"
#include "workspace/operations/ticketbook.h"
#include "workspace/text.h"

#include <QStringList>
#include <QWidget>

namespace kw::app {

DrawMaintenance::DrawMaintenance(AppContext& context, QWidget* window)
    : QObject(window), m_context(context), m_window(window)
{
    setObjectName(QStringLiteral("drawMaintenance"));
}

LotterySetDialog* DrawMaintenance::lotterySetDialog()
{
    if (!m_lotterySet) {
        m_lotterySet = new LotterySetDialog(m_context, m_window);
        connect(m_lotterySet, &LotterySetDialog::gameSwitched, this, &DrawMaintenance::gameSwitched);
    }
    return m_lotterySet;
}

WinningNumberDialog* DrawMaintenance::winningNumberDialog()
{
    if (!m_winningNumbers) {
        m_winningNumbers = new WinningNumberDialog(m_context, m_window);
        connect(m_winningNumbers, &WinningNumberDialog::closedAfterChange, this,
                [this] { drawsArrived(QString()); });
    }
    m_bookBefore = currentBook();
    return m_winningNumbers;
}

tickets::TicketBook DrawMaintenance::currentBook() const
{
    if (!m_context.workspace().hasCurrentGame()) {
        return {};
    }
    // My Tickets says what is wrong with the book when it is opened.
    Expected<tickets::TicketBook> book =
        workspace::readTicketBook(m_context.workspace(), {m_context.game(), {}, {}});
    return book ? std::move(*book) : tickets::TicketBook();
}

void DrawMaintenance::drawsArrived(const QString& summary)
{
    emit drawsChanged();
    tickets::TicketBook after = currentBook();
    const QString news =
        workspace::qtext(tickets::newsOfPlayedDraws(tickets::newlyPlayedDraws(m_bookBefore, after)));
    m_bookBefore = std::move(after);
    QStringList said;
    for (const QString& part : {summary, news}) {
        if (!part.isEmpty()) {
            said.push_back(part);
        }
    }
    if (!said.isEmpty()) {
        emit feedback(said.join(QStringLiteral("; ")));
    }
}

void DrawMaintenance::openLotterySet()
{
    lotterySetDialog()->exec();
}

void DrawMaintenance::openWinningNumberEditor()
{
    winningNumberDialog()->exec();
}

void DrawMaintenance::importDraws()
{
    m_bookBefore = currentBook();
    imported(chooseAndImportDrawFile(m_context, m_window));
}

void DrawMaintenance::importDrawFile(const QString& path)
{
    m_bookBefore = currentBook();
    imported(app::importDrawFile(m_context, m_window, path));
}

void DrawMaintenance::imported(int draws)
{
    if (draws > 0) {
        drawsArrived(tr("Imported %1").arg(drawCountText(draws)));
    }
}

void DrawMaintenance::download()
{
    m_bookBefore = currentBook();
    DownloadDialog download(m_context, m_window);
    connect(&download, &DownloadDialog::closedAfterChange, this, [this](int added) {
        drawsArrived(added == 0 ? tr("No new draws") : tr("Added %1").arg(drawCountText(added)));
    });
    download.exec();
}

void DrawMaintenance::importOfficialResults()
{
    m_bookBefore = currentBook();
    imported(chooseAndImportOfficialResultsFile(m_context, m_window));
}

std::unique_ptr<OfficialUpdateDialog> DrawMaintenance::officialUpdateDialog()
{
    m_bookBefore = currentBook();
    auto update = std::make_unique<OfficialUpdateDialog>(m_context, m_window);
    connect(update.get(), &OfficialUpdateDialog::updated, this,
            [this](const QString& summary, bool drawsAdded) {
                if (drawsAdded) {
                    drawsArrived(summary);
                } else {
                    emit feedback(summary);
                }
            });
    return update;
}

void DrawMaintenance::updateFromOfficialResults()
{
    officialUpdateDialog()->exec();
}

} // namespace kw::app
