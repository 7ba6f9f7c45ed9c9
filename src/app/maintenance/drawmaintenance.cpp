#include "app/maintenance/drawmaintenance.h"

#include "app/maintenance/downloaddialog.h"
#include "app/maintenance/drawimport.h"
#include "app/maintenance/lotterysetdialog.h"
#include "app/maintenance/winningnumberdialog.h"
#include "app/mainwindow/mainwindow.h"

#include <QAction>

namespace kw::app {

DrawMaintenance::DrawMaintenance(MainWindow& main) : QObject(&main), m_main(main)
{
    setObjectName(QStringLiteral("drawMaintenance"));
    const MainActions& actions = main.actions();
    connect(actions.lotterySet, &QAction::triggered, this, [this] { lotterySetDialog()->exec(); });
    connect(actions.winningNumber, &QAction::triggered, this, [this] { winningNumberDialog()->exec(); });
    connect(actions.importDraws, &QAction::triggered, this, [this] { chooseAndImportDrawFile(m_main); });
    connect(actions.download, &QAction::triggered, this, [this] {
        DownloadDialog download(m_main);
        download.exec();
    });
}

LotterySetDialog* DrawMaintenance::lotterySetDialog()
{
    if (!m_lotterySet) {
        m_lotterySet = new LotterySetDialog(m_main);
    }
    return m_lotterySet;
}

WinningNumberDialog* DrawMaintenance::winningNumberDialog()
{
    if (!m_winningNumbers) {
        m_winningNumbers = new WinningNumberDialog(m_main);
    }
    return m_winningNumbers;
}

} // namespace kw::app
