#include "app/maintenance/drawmaintenance.h"

#include "app/maintenance/downloaddialog.h"
#include "app/maintenance/drawimport.h"
#include "app/maintenance/lotterysetdialog.h"
#include "app/maintenance/officialimport.h"
#include "app/maintenance/officialupdatedialog.h"
#include "app/maintenance/winningnumberdialog.h"

#include <QWidget>

namespace kw::app {

namespace {

QString drawCount(int draws)
{
    return draws == 1 ? QStringLiteral("1 draw") : QStringLiteral("%L1 draws").arg(draws);
}

} // namespace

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
                &DrawMaintenance::drawsChanged);
    }
    return m_winningNumbers;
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
    imported(chooseAndImportDrawFile(m_context, m_window));
}

void DrawMaintenance::importDrawFile(const QString& path)
{
    imported(app::importDrawFile(m_context, m_window, path));
}

void DrawMaintenance::imported(int draws)
{
    if (draws > 0) {
        emit drawsChanged();
        emit feedback(QStringLiteral("Imported %1").arg(drawCount(draws)));
    }
}

void DrawMaintenance::download()
{
    DownloadDialog download(m_context, m_window);
    connect(&download, &DownloadDialog::closedAfterChange, this, [this](int added) {
        emit drawsChanged();
        emit feedback(added == 0 ? QStringLiteral("No new draws")
                                 : QStringLiteral("Added %1").arg(drawCount(added)));
    });
    download.exec();
}

void DrawMaintenance::importOfficialResults()
{
    imported(chooseAndImportOfficialResultsFile(m_context, m_window));
}

std::unique_ptr<OfficialUpdateDialog> DrawMaintenance::officialUpdateDialog()
{
    auto update = std::make_unique<OfficialUpdateDialog>(m_context, m_window);
    connect(update.get(), &OfficialUpdateDialog::updated, this, [this](const QString& summary, bool drawsAdded) {
        if (drawsAdded) {
            emit drawsChanged();
        }
        emit feedback(summary);
    });
    return update;
}

void DrawMaintenance::updateFromOfficialResults()
{
    officialUpdateDialog()->exec();
}

} // namespace kw::app
