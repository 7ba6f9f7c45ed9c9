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

QString translated(const char* text)
{
    return QCoreApplication::translate("MainActions", text);
}

// The entry's text is marked where it is named and put into the user's language here.
QAction* action(QMainWindow& window, const char* objectName, const char* text)
{
    auto* a = new QAction(translated(text), &window);
    a->setObjectName(QString::fromLatin1(objectName));
    return a;
}

// A toolbar button has a caption and hint of its own but runs its menu entry's action.
void addToolButton(QToolBar* bar, const char* objectName, const char* caption, const char* hint,
                   QStyle::StandardPixmap glyph, QAction* target)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(translated(caption));
    button->setToolTip(translated(hint));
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
    a.lotterySet = action(window, "xpmnuLotterySet", QT_TRANSLATE_NOOP("MainActions", "Lottery Set (&L)"));
    a.winningNumber =
        action(window, "xpmnuWinningNumber", QT_TRANSLATE_NOOP("MainActions", "Edit Winning Number (&N)"));
    a.importDraws =
        action(window, "xpmnuImportDraws", QT_TRANSLATE_NOOP("MainActions", "Import Draws (&I)..."));
    a.importOfficialResults =
        action(window, "importOfficialResults",
               QT_TRANSLATE_NOOP("MainActions", "Import Official Results File (&O)..."));
    a.save = action(window, "xpmnuSave", QT_TRANSLATE_NOOP("MainActions", "Save (&S)"));
    a.printCurrentView =
        action(window, "xpmnuPrintCurrentView", QT_TRANSLATE_NOOP("MainActions", "Print Current View (&N)"));
    a.printAll = action(window, "xpmnuPrintAll", QT_TRANSLATE_NOOP("MainActions", "Print All (&A)"));
    a.exit = action(window, "xpmnuExit", QT_TRANSLATE_NOOP("MainActions", "Exit (&E)"));
    a.baseAnalysis =
        action(window, "xpmnuBaseAnalysis", QT_TRANSLATE_NOOP("MainActions", "Base Analysis (&B)"));
    a.advancedAnalysis =
        action(window, "xpmnuAdvancedAnalysis", QT_TRANSLATE_NOOP("MainActions", "Advanced Analysis (&A)"));
    a.statisticalAnalysis = action(window, "xpmnuStatisticalAnalysis",
                                   QT_TRANSLATE_NOOP("MainActions", "Statistical Analysis (&S)"));
    a.trendlineAnalysis =
        action(window, "xpmnuTrendlineAnalysis", QT_TRANSLATE_NOOP("MainActions", "Trendline Analysis (&T)"));
    a.frequencyAnalysis =
        action(window, "xpmnuFrequenceAnalysis", QT_TRANSLATE_NOOP("MainActions", "Frequency Analysis (&F)"));
    a.filtration = action(window, "xpmnuFiltration", QT_TRANSLATE_NOOP("MainActions", "Filtration (&F)"));
    a.download = action(window, "xpmnuDownload", QT_TRANSLATE_NOOP("MainActions", "Data Download (&D)"));
    a.updateOfficialResults =
        action(window, "updateOfficialResults",
               QT_TRANSLATE_NOOP("MainActions", "Update from Official Results (&U)..."));
    a.myTickets = action(window, "myTickets", QT_TRANSLATE_NOOP("MainActions", "My Tickets"));
    a.odds = action(window, "odds", QT_TRANSLATE_NOOP("MainActions", "Odds..."));
    a.options = action(window, "options", QT_TRANSLATE_NOOP("MainActions", "Options (&O)..."));
    a.help = action(window, "xpmnuHelp", QT_TRANSLATE_NOOP("MainActions", "Help (&H)"));
    a.help->setShortcut(QKeySequence::HelpContents);
    a.web = action(window, "xpmnuWeb", QT_TRANSLATE_NOOP("MainActions", "Our Web (&W)"));
    a.about = action(window, "xpmnuAbout", QT_TRANSLATE_NOOP("MainActions", "About (&A)"));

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
    QMenu* print = lottery->addMenu(QCoreApplication::translate("MainActions", "Print (&P)"));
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

    QToolBar* toolbar = window.addToolBar(QCoreApplication::translate("MainActions", "Tools"));
    toolbar->setObjectName(QStringLiteral("ToolBar1"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setMinimumHeight(50);
    toolbar->setIconSize(QSize(24, 24));
    addToolButton(toolbar, "SBCPSelect", QT_TRANSLATE_NOOP("MainActions", "Lottery"),
                  QT_TRANSLATE_NOOP("MainActions", "Lottery Set"), QStyle::SP_DirHomeIcon, a.lotterySet);
    toolbar->addSeparator();
    addToolButton(toolbar, "SBtnGridData", QT_TRANSLATE_NOOP("MainActions", "Base"),
                  QT_TRANSLATE_NOOP("MainActions", "Base Analysis"), QStyle::SP_FileDialogDetailedView,
                  a.baseAnalysis);
    addToolButton(toolbar, "SBAdData", QT_TRANSLATE_NOOP("MainActions", "Advance"),
                  QT_TRANSLATE_NOOP("MainActions", "Advanced Analysis"), QStyle::SP_FileDialogContentsView,
                  a.advancedAnalysis);
    addToolButton(toolbar, "SBtnGraphData", QT_TRANSLATE_NOOP("MainActions", "Statistics"),
                  QT_TRANSLATE_NOOP("MainActions", "Statistical Analysis"), QStyle::SP_FileDialogInfoView,
                  a.statisticalAnalysis);
    addToolButton(toolbar, "SBFutureData", QT_TRANSLATE_NOOP("MainActions", "Trendline"),
                  QT_TRANSLATE_NOOP("MainActions", "Trendline Analysis"), QStyle::SP_ArrowUp,
                  a.trendlineAnalysis);
    addToolButton(toolbar, "SBMissData", QT_TRANSLATE_NOOP("MainActions", "Frequency"),
                  QT_TRANSLATE_NOOP("MainActions", "Frequency Analysis"), QStyle::SP_FileDialogListView,
                  a.frequencyAnalysis);
    toolbar->addSeparator();
    addToolButton(toolbar, "SBSelect", QT_TRANSLATE_NOOP("MainActions", "Filtration"),
                  QT_TRANSLATE_NOOP("MainActions", "Filtration"), QStyle::SP_DialogApplyButton, a.filtration);
    return a;
}

} // namespace kw::app
