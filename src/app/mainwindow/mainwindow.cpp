#include "app/mainwindow/mainwindow.h"

#include "app/common/aboutdialog.h"
#include "app/common/appcontext.h"
#include "app/common/bundledhelp.h"
#include "app/common/coretext.h"
#include "app/common/externalopener.h"
#include "app/common/helpwindow.h"
#include "app/common/messageboxes.h"
#include "app/common/optionsdialog.h"
#include "app/common/progresswindow.h"
#include "app/common/windowlanguage.h"
#include "app/maintenance/drawmaintenance.h"
#include "app/odds/oddsdialog.h"
#include "app/output/viewoutput.h"
#include "app/panels/advancedpanel.h"
#include "app/panels/basepanel.h"
#include "app/panels/filtrationpanel.h"
#include "app/panels/frequencypanel.h"
#include "app/panels/rangeselector.h"
#include "app/panels/statisticspanel.h"
#include "app/panels/trendlinepanel.h"
#include "app/tickets/ticketswindow.h"
#include "core/filtration/combinations/scratchfile.h"
#include "core/model/expected.h"
#include "core/output/panel.h"
#include "workspace/operations/drawstatus.h"
#include "workspace/operations/gamehistories.h"
#include "workspace/viewranges.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QUrl>

namespace kw::app {

namespace {

// How much of its screen a window opens on when it has no saved place.
constexpr double kScreenShare = 0.9;
// How long a word on what was done stays in the status bar.
constexpr int kFeedbackMs = 10000;
// A game whose newest stored draw is older than this many days is shown as waiting for an update.
constexpr qint64 kStaleDrawDays = 14;

} // namespace

MainWindow::MainWindow(AppContext& context)
    : m_context(context), m_actions(buildMenusAndToolbar(*this)), m_stack(new QStackedWidget(this)),
      m_progress(new ProgressWindow(this)), m_base(new BasePanel(context, m_stack)),
      m_statistics(new StatisticsPanel(context, m_stack)), m_trendline(new TrendlinePanel(context, m_stack)),
      m_frequency(new FrequencyPanel(context, m_stack)),
      m_filtration(new FiltrationPanel(context, m_progress, m_stack)),
      m_advanced(new AdvancedPanel(context, m_stack))
{
    setObjectName(QStringLiteral("TfrmMain"));
    setWindowTitle(QStringLiteral("Kestrelwing"));
    setMinimumSize(800, 572);
    m_stack->setObjectName(QStringLiteral("panels"));
    for (QWidget* panel : std::initializer_list<QWidget*>{m_base, m_statistics, m_trendline, m_frequency,
                                                          m_filtration, m_advanced}) {
        m_stack->addWidget(panel);
    }
    setCentralWidget(m_stack);
    buildStatusBar();
    connectActions();
    setUpWorkingState();
}

MainWindow::~MainWindow()
{
    closeDown();
}

void MainWindow::reportError(const QString& message)
{
    MessageBoxes::error(this, message);
}

void MainWindow::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusGame = new QLabel(bar);
    m_statusGame->setObjectName(QStringLiteral("statusGame"));
    // The middle takes the room the game and the date leave; a long note is cut, never the window widened.
    m_statusMiddle = new QLabel(bar);
    m_statusMiddle->setObjectName(QStringLiteral("statusMiddle"));
    m_statusMiddle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_statusDate = new QLabel(bar);
    // The game and the date take what their texts need, so that the note between them has the rest.
    m_statusDate->setObjectName(QStringLiteral("statusDate"));
    m_statusDate->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_statusGame);
    bar->addWidget(m_statusMiddle, 1);
    bar->addWidget(m_statusDate);
    m_feedbackTimer.setSingleShot(true);
    connect(&m_feedbackTimer, &QTimer::timeout, this, &MainWindow::showStatusNote);
}

void MainWindow::connectActions()
{
    const MainActions& a = m_actions;
    connect(a.baseAnalysis, &QAction::triggered, this, [this] { showAnalysis(m_base, output::Panel::Base); });
    connect(a.advancedAnalysis, &QAction::triggered, this,
            [this] { showAnalysis(m_advanced, output::Panel::Advanced); });
    connect(a.statisticalAnalysis, &QAction::triggered, this,
            [this] { showAnalysis(m_statistics, output::Panel::Statistical); });
    connect(a.trendlineAnalysis, &QAction::triggered, this,
            [this] { showAnalysis(m_trendline, output::Panel::Trendline); });
    connect(a.frequencyAnalysis, &QAction::triggered, this,
            [this] { showAnalysis(m_frequency, output::Panel::Frequency); });
    connect(a.filtration, &QAction::triggered, this, &MainWindow::showFiltration);
    connect(a.exit, &QAction::triggered, this, &QWidget::close);
    connect(a.help, &QAction::triggered, this, &MainWindow::showHelp);
    connect(a.myTickets, &QAction::triggered, this, &MainWindow::showTickets);
    connect(a.odds, &QAction::triggered, this, &MainWindow::showOdds);
    connect(a.options, &QAction::triggered, this, &MainWindow::showOptions);
    connect(a.web, &QAction::triggered, this,
            [this] { ExternalOpener::openOrSay(this, QUrl(m_context.workspace().settings().webAddress())); });
    connect(a.about, &QAction::triggered, this, [this] {
        AboutDialog about(this, m_context.paths().logoPicture(),
                          m_context.workspace().settings().webAddress(),
                          m_context.workspace().settings().mailAddress());
        about.exec();
    });

    auto* maintenance = new DrawMaintenance(m_context, this);
    connect(a.lotterySet, &QAction::triggered, maintenance, &DrawMaintenance::openLotterySet);
    connect(a.winningNumber, &QAction::triggered, maintenance, &DrawMaintenance::openWinningNumberEditor);
    connect(a.importDraws, &QAction::triggered, maintenance, &DrawMaintenance::importDraws);
    connect(a.download, &QAction::triggered, maintenance, &DrawMaintenance::download);
    connect(a.importOfficialResults, &QAction::triggered, maintenance,
            &DrawMaintenance::importOfficialResults);
    connect(a.updateOfficialResults, &QAction::triggered, maintenance,
            &DrawMaintenance::updateFromOfficialResults);
    connect(maintenance, &DrawMaintenance::drawsChanged, this, &MainWindow::reloadAfterDrawChange);
    connect(maintenance, &DrawMaintenance::gameSwitched, this, &MainWindow::reloadAfterGameSwitch);
    connect(maintenance, &DrawMaintenance::feedback, this, &MainWindow::showFeedback);
    connect(m_filtration, &FiltrationPanel::feedback, this, &MainWindow::showFeedback);
    auto* output = new ViewOutput(m_context, this, [this]() -> const ShownView& { return shownView(); });
    connect(a.save, &QAction::triggered, output, &ViewOutput::saveView);
    connect(a.printCurrentView, &QAction::triggered, output, &ViewOutput::printCurrentView);
    connect(a.printAll, &QAction::triggered, output, &ViewOutput::printAll);

    // Pairs 1 and 3 redo their toolbar button's steps; pairs 2 and 4 only rebuild the view.
    connect(m_base, &AnalysisPanel::rangeEdited, this, [this] { showAnalysis(m_base, output::Panel::Base); });
    connect(m_advanced, &AnalysisPanel::rangeEdited, this,
            [this] { showAnalysis(m_advanced, output::Panel::Advanced); });
    connect(m_statistics, &AnalysisPanel::rangeEdited, this, &MainWindow::refreshCurrentView);
    connect(m_frequency, &AnalysisPanel::rangeEdited, this, &MainWindow::refreshCurrentView);
}

void MainWindow::setUpWorkingState()
{
    const data::Settings& settings = m_context.workspace().settings();
    const data::WindowGeometry geometry = settings.windowGeometry();
    placeOnScreen(settings.hasWindowGeometry() ? std::optional<QRect>(QRect(geometry.left, geometry.top,
                                                                            geometry.width, geometry.height))
                                               : std::nullopt);
    if (geometry.state == 2) {
        setWindowState(Qt::WindowMinimized);
    } else if (geometry.state == 3) {
        setWindowState(Qt::WindowMaximized);
    }
    m_context.setTrendlinePageSize(50);
    m_context.setFrequencyOrder(0);
    // A session starts without a result; what a killed one left goes.
    removeWorkFiles();

    try {
        m_context.workspace().reopenDatabase();
        // A new folder opens on a game with draws, the user's country's where one is built in.
        const Expected<void> started =
            workspace::startOnAGameWithDraws(m_context.workspace(), workspace::userCountry());
        if (!started) {
            reportError(shownText(started.failure()));
        }
        m_context.workspace().loadCurrentGame();
    } catch (const Failure& error) {
        reportError(shownText(error));
    }

    m_statusGame->setText(QString::fromStdString(m_context.game().displayName));
    warnAboutDamagedDraws();
    const QDate today = QDate::currentDate();
    m_statusDate->setText(QLocale::system().toString(today, QLocale::ShortFormat) + QStringLiteral("  ") +
                          QLocale(QLocale::English).dayName(today.dayOfWeek(), QLocale::LongFormat));

    m_context.setPanel(output::Panel::Base);
    fillRangeSelectors(views::RangeFillVariant::StartUp);
    m_filtration->gameLoaded();
    updatePrintActions();
}

void MainWindow::removeWorkFiles() const
{
    for (const QString& file : {m_context.paths().combinationFile(), m_context.paths().filterOutputFile()}) {
        filtration::removeWithLeftovers(file.toStdString());
    }
}

HelpWindow* MainWindow::showHelp()
{
    // One window, brought forward again on the next F1; it stays open beside the program.
    if (!m_help) {
        const QString index = m_context.paths().helpIndex();
        QString whyMissing;
        if (!QFileInfo(index).isFile()) {
            try {
                installBundledHelp(QFileInfo(index).absolutePath());
            } catch (const Failure& error) {
                whyMissing = shownText(error);
            }
        }
        // The manual in the language on show where it has been translated, else in English.
        m_help = new HelpWindow(helpIndexIn(index, WindowLanguage::onShow()), this, whyMissing);
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
    return m_help;
}

void MainWindow::showTickets()
{
    TicketsWindow tickets(m_context, m_context.paths().combinationFile(), m_filtration->resultCount(), this);
    tickets.exec();
}

void MainWindow::showOdds()
{
    OddsDialog odds(m_context, this);
    odds.exec();
}

void MainWindow::showOptions()
{
    OptionsDialog options(m_context.workspace().settings(), this);
    options.exec();
}

void MainWindow::placeOnScreen(const std::optional<QRect>& saved)
{
    // A saved place is kept as long as a screen still shows the window's middle; a new folder's window,
    // or one whose screen is gone, takes most of the screen it opens on, centred.
    QScreen* screen = saved ? QGuiApplication::screenAt(saved->center()) : nullptr;
    if (saved && screen) {
        move(saved->topLeft());
        resize(saved->size());
        return;
    }
    screen = screen ? screen : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize room = available.size();
    const QSize wanted = saved ? saved->size() : room * kScreenShare;
    const QSize size = wanted.expandedTo(minimumSize()).boundedTo(room).expandedTo(minimumSize());
    resize(size);
    move(available.x() + (available.width() - size.width()) / 2,
         available.y() + (available.height() - size.height()) / 2);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        showFirstView();
    }
}

void MainWindow::showFirstView()
{
    m_actions.baseAnalysis->trigger();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A long operation writes the work files; the window closes once it has ended.
    if (m_filtration->isBusy()) {
        event->ignore();
        return;
    }
    closeDown();
    QMainWindow::closeEvent(event);
}

void MainWindow::closeDown()
{
    if (m_destroyed) {
        return;
    }
    m_destroyed = true;
    data::WindowGeometry geometry;
    const QRect normal = (isMaximized() || isMinimized()) ? normalGeometry() : QRect(pos(), size());
    geometry.top = normal.top();
    geometry.left = normal.left();
    geometry.width = normal.width();
    geometry.height = normal.height();
    geometry.state = isMinimized() ? 2 : (isMaximized() ? 3 : 1);
    try {
        m_context.workspace().settings().setWindowGeometry(geometry);
    } catch (const Failure& error) {
        // The window is closing; the next start opens at the size it had before.
        qWarning("%s", qPrintable(QString::fromStdString(error.message())));
    }
    // The result of a session is the user's to save; the work files do not outlive the program.
    removeWorkFiles();
}

void MainWindow::bringForward(QWidget* panel, output::Panel code)
{
    m_stack->setCurrentWidget(panel);
    m_context.setPanel(code);
}

void MainWindow::showAnalysis(AnalysisPanel* panel, output::Panel code)
{
    if (code != output::Panel::Advanced) {
        bringForward(panel, code);
    }
    if (const std::optional<views::ViewCode> selected = panel->selectedView()) {
        m_context.setViewCode(*selected);
    }
    QScrollBar* frequencyScroll =
        code == output::Panel::Frequency ? m_frequency->grid()->verticalScrollBar() : nullptr;
    const int topRow = frequencyScroll ? m_frequency->grid()->rowAt(0) : -1;
    refreshCurrentView();
    if (frequencyScroll && topRow > 0) {
        // A shorter rebuilt grid scrolls as far down as it can.
        QTableView* grid = m_frequency->grid();
        if (grid->model() && grid->model()->rowCount() > 0) {
            const int row = std::min(topRow, grid->model()->rowCount() - 1);
            grid->scrollTo(grid->model()->index(row, 0), QAbstractItemView::PositionAtTop);
        }
    }
    if (code == output::Panel::Advanced) {
        bringForward(panel, code);
    }
    updatePrintActions();
}

void MainWindow::showFiltration()
{
    bringForward(m_filtration, output::Panel::Filtration);
    updatePrintActions();
}

const ShownView& MainWindow::shownView() const
{
    switch (m_context.panel()) {
    case output::Panel::Base:
        return *m_base;
    case output::Panel::Statistical:
        return *m_statistics;
    case output::Panel::Trendline:
        return *m_trendline;
    case output::Panel::Frequency:
        return *m_frequency;
    case output::Panel::Filtration:
        return *m_filtration;
    case output::Panel::Advanced:
        break;
    }
    return *m_advanced;
}

AnalysisPanel* MainWindow::panelOf(views::ViewCode view) const
{
    switch (views::familyOf(view)) {
    case views::ViewFamily::Trendline:
        return m_trendline;
    case views::ViewFamily::Statistical:
        return m_statistics;
    case views::ViewFamily::Base:
        return m_base;
    case views::ViewFamily::Frequency:
        return m_frequency;
    case views::ViewFamily::Advanced:
        break;
    }
    return m_advanced;
}

void MainWindow::refreshCurrentView()
{
    const views::ViewCode view = m_context.viewCode();
    panelOf(view)->buildView(view);
}

void MainWindow::updatePrintActions()
{
    const output::PrintEntries entries = output::printEntriesOf(m_context.panel());
    m_actions.printAll->setEnabled(entries.printAll);
    m_actions.printCurrentView->setEnabled(entries.printCurrentView);
}

void MainWindow::fillRangeSelectors(views::RangeFillVariant occasion)
{
    const Expected<views::RangeSelectors> filled =
        workspace::viewRanges(m_context.workspace(), m_context.game(), occasion);
    if (!filled) {
        reportError(shownText(filled.failure()));
    }
    const views::RangeSelectors selectors = filled ? *filled : views::RangeSelectors();
    m_base->rangeSelector()->setPair(selectors[views::kBasePair]);
    m_statistics->rangeSelector()->setPair(selectors[views::kStatisticalPair]);
    m_advanced->rangeSelector()->setPair(selectors[views::kAdvancedPair]);
    m_frequency->rangeSelector()->setPair(selectors[views::kFrequencyPair]);
}

void MainWindow::reloadAfterDrawChange()
{
    fillRangeSelectors(views::RangeFillVariant::AfterDrawChange);
    refreshCurrentView();
    showStatusNote();
}

void MainWindow::showFeedback(const QString& text)
{
    // Shown a while in the middle of the status bar, then the lasting note (if any) comes back.
    m_statusMiddle->setText(text);
    m_feedbackTimer.start(kFeedbackMs);
}

void MainWindow::warnAboutDamagedDraws()
{
    m_damagedNote.clear();
    m_statusMiddle->setToolTip(QString());
    if (m_context.workspace().hasCurrentGame()) {
        const Expected<std::vector<maintenance::DamagedDraw>> damaged =
            workspace::damagedDraws(m_context.workspace(), m_context.game());
        if (!damaged) {
            reportError(shownText(damaged.failure()));
        } else if (!damaged->empty()) {
            const QString warning =
                shownText(maintenance::damagedDrawsText(m_context.game().shortName, *damaged));
            m_damagedNote = damaged->size() == 1 ? tr("1 damaged draw left out")
                                                 : tr("%L1 damaged draws left out").arg(damaged->size());
            m_statusMiddle->setToolTip(warning);
            MessageBoxes::error(this, warning);
        }
    }
    showStatusNote();
}

void MainWindow::showStatusNote()
{
    m_statusNote = m_damagedNote;
    if (m_statusNote.isEmpty() && m_context.workspace().hasCurrentGame()) {
        const Expected<QString> newest = workspace::newestDrawDate(m_context.workspace(), m_context.game());
        if (!newest) {
            reportError(shownText(newest.failure()));
        } else if (newest->isEmpty()) {
            m_statusNote = shownText(workspace::kNoDrawsYet);
            m_statusMiddle->setToolTip(
                tr("My Lottery > Import Draws or Tools > Update from Official Results"));
        } else if (const qint64 days = QDate::fromString(*newest, Qt::ISODate).daysTo(QDate::currentDate());
                   !newest->isEmpty() && days > kStaleDrawDays) {
            m_statusNote = tr("Newest draw %1, %L2 days ago - Tools > Update from Official Results")
                               .arg(*newest)
                               .arg(days);
            m_statusMiddle->setToolTip(m_statusNote);
        }
    }
    if (!m_feedbackTimer.isActive()) {
        m_statusMiddle->setText(m_statusNote);
    }
}

void MainWindow::reloadAfterGameSwitch()
{
    m_statusGame->setText(QString::fromStdString(m_context.game().displayName));
    warnAboutDamagedDraws();
    fillRangeSelectors(views::RangeFillVariant::GameSwitch);
    m_filtration->gameLoaded();
    refreshCurrentView();
}

} // namespace kw::app
