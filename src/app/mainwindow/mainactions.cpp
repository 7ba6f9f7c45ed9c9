#include "app/mainwindow/mainactions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace kw::app {

namespace {

QAction* action(QMainWindow& window, const char* objectName, const QString& text)
{
    auto* a = new QAction(text, &window);
    a->setObjectName(QString::fromLatin1(objectName));
    return a;
}

// A toolbar button has a caption and hint of its own but runs its menu entry's action.
void addToolButton(QToolBar* bar, const char* objectName, const QString& caption, const QString& hint,
                   QStyle::StandardPixmap glyph, QAction* target)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(caption);
    button->setToolTip(hint);
    button->setIcon(bar->style()->standardIcon(glyph));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumHeight(45);
    button->setEnabled(target->isEnabled());
    QObject::connect(button, &QToolButton::clicked, target, &QAction::trigger);
    QObject::connect(target, &QAction::changed, button,
                     [button, target] { button->setEnabled(target->isEnabled()); });
    bar->addWidget(button);
}

} // namespace

MainActions buildMenusAndToolbar(QMainWindow& window)
{
    MainActions a;
    a.lotterySet = action(window, "xpmnuLotterySet", QStringLiteral("Lottery Set (&L)"));
    a.winningNumber = action(window, "xpmnuWinningNumber", QStringLiteral("Edit Winning Number (&N)"));
    a.importDraws = action(window, "xpmnuImportDraws", QStringLiteral("Import Draws (&I)..."));
    a.importOfficialResults =
        action(window, "importOfficialResults", QStringLiteral("Import Official Results File (&O)..."));
    a.save = action(window, "xpmnuSave", QStringLiteral("Save (&S)"));
    a.printCurrentView = action(window, "xpmnuPrintCurrentView", QStringLiteral("Print Current View (&N)"));
    a.printAll = action(window, "xpmnuPrintAll", QStringLiteral("Print All (&A)"));
    a.exit = action(window, "xpmnuExit", QStringLiteral("Exit (&E)"));
    a.baseAnalysis = action(window, "xpmnuBaseAnalysis", QStringLiteral("Base Analysis (&B)"));
    a.advancedAnalysis = action(window, "xpmnuAdvancedAnalysis", QStringLiteral("Advanced Analysis (&A)"));
    a.statisticalAnalysis =
        action(window, "xpmnuStatisticalAnalysis", QStringLiteral("Statistical Analysis (&S)"));
    a.trendlineAnalysis = action(window, "xpmnuTrendlineAnalysis", QStringLiteral("Trendline Analysis (&T)"));
    a.frequencyAnalysis = action(window, "xpmnuFrequenceAnalysis", QStringLiteral("Frequency Analysis (&F)"));
    a.filtration = action(window, "xpmnuFiltration", QStringLiteral("Filtration (&F)"));
    a.download = action(window, "xpmnuDownload", QStringLiteral("Data Download (&D)"));
    a.updateOfficialResults =
        action(window, "updateOfficialResults", QStringLiteral("Update from Official Results (&U)..."));
    a.myTickets = action(window, "myTickets", QStringLiteral("My Tickets"));
    a.odds = action(window, "odds", QStringLiteral("Odds..."));
    a.options = action(window, "options", QCoreApplication::translate("MainActions", "Options (&O)..."));
    a.help = action(window, "xpmnuHelp", QStringLiteral("Help (&H)"));
    a.help->setShortcut(QKeySequence::HelpContents);
    a.web = action(window, "xpmnuWeb", QStringLiteral("Our Web (&W)"));
    a.about = action(window, "xpmnuAbout", QStringLiteral("About (&A)"));

    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    QMenu* lottery = bar->addMenu(QCoreApplication::translate("MainActions", "My Lottery(&M)"));
    lottery->addAction(a.lotterySet);
    lottery->addSeparator();
    lottery->addAction(a.winningNumber);
    lottery->addAction(a.importDraws);
    lottery->addAction(a.importOfficialResults);
    lottery->addSeparator();
    lottery->addAction(a.save);
    QMenu* print = lottery->addMenu(QStringLiteral("Print (&P)"));
    print->setObjectName(QStringLiteral("xpmnuPrint"));
    print->addAction(a.printCurrentView);
    print->addAction(a.printAll);
    lottery->addSeparator();
    lottery->addAction(a.exit);

    QMenu* analysis = bar->addMenu(QCoreApplication::translate("MainActions", "Analysis(&A)"));
    analysis->addAction(a.baseAnalysis);
    analysis->addAction(a.advancedAnalysis);
    analysis->addAction(a.statisticalAnalysis);
    analysis->addAction(a.trendlineAnalysis);
    analysis->addAction(a.frequencyAnalysis);

    bar->addMenu(QCoreApplication::translate("MainActions", "Filtration(&F)"))->addAction(a.filtration);
    QMenu* tools = bar->addMenu(QCoreApplication::translate("MainActions", "Tools(&T)"));
    tools->addAction(a.download);
    tools->addAction(a.updateOfficialResults);
    tools->addSeparator();
    tools->addAction(a.myTickets);
    tools->addAction(a.odds);
    tools->addSeparator();
    tools->addAction(a.options);

    QMenu* help = bar->addMenu(QCoreApplication::translate("MainActions", "Help(&H)"));
    help->addAction(a.help);
    help->addSeparator();
    help->addAction(a.web);
    help->addSeparator();
    help->addAction(a.about);

    QToolBar* toolbar = window.addToolBar(QStringLiteral("Tools"));
    toolbar->setObjectName(QStringLiteral("ToolBar1"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setMinimumHeight(50);
    toolbar->setIconSize(QSize(24, 24));
    addToolButton(toolbar, "SBCPSelect", QStringLiteral("Lottery"), QStringLiteral("Lottery Set"),
                  QStyle::SP_DirHomeIcon, a.lotterySet);
    toolbar->addSeparator();
    addToolButton(toolbar, "SBtnGridData", QStringLiteral("Base"), QStringLiteral("Base Analysis"),
                  QStyle::SP_FileDialogDetailedView, a.baseAnalysis);
    addToolButton(toolbar, "SBAdData", QStringLiteral("Advance"), QStringLiteral("Advanced Analysis"),
                  QStyle::SP_FileDialogContentsView, a.advancedAnalysis);
    addToolButton(toolbar, "SBtnGraphData", QStringLiteral("Statistics"),
                  QStringLiteral("Statistical Analysis"), QStyle::SP_FileDialogInfoView,
                  a.statisticalAnalysis);
    addToolButton(toolbar, "SBFutureData", QStringLiteral("Trendline"), QStringLiteral("Trendline Analysis"),
                  QStyle::SP_ArrowUp, a.trendlineAnalysis);
    addToolButton(toolbar, "SBMissData", QStringLiteral("Frequency"), QStringLiteral("Frequency Analysis"),
                  QStyle::SP_FileDialogListView, a.frequencyAnalysis);
    toolbar->addSeparator();
    addToolButton(toolbar, "SBSelect", QStringLiteral("Filtration"), QStringLiteral("Filtration"),
                  QStyle::SP_DialogApplyButton, a.filtration);
    return a;
}

} // namespace kw::app
