#pragma once

#include "app/mainwindow/mainactions.h"
#include "core/output/panel.h"
#include "core/views/rangeselectors.h"

#include <QMainWindow>
#include <QRect>
#include <QTimer>
#include <optional>

class QLabel;
class QStackedWidget;

namespace kw::app {

class AdvancedPanel;
class AnalysisPanel;
class AppContext;
class BasePanel;
class FiltrationPanel;
class FrequencyPanel;
class HelpWindow;
class ProgressWindow;
class ShownView;
class StatisticsPanel;
class TrendlinePanel;

/// The main window `TfrmMain`: menu bar, toolbar, the six panels stacked on one another and the
/// status bar. It owns the codes of the panel and view on show and the routines every panel uses.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(AppContext& context);
    ~MainWindow() override;

    /// Builds the view of the current view code again, on the panel of its family.
    void refreshCurrentView();
    /// Enables the print entries the panel in front allows.
    void updatePrintActions();
    /// Refills the date lists of every panel from the current game's draws, as the occasion fills them.
    void fillRangeSelectors(views::RangeFillVariant occasion);
    /// After the draws of the current game changed: new date lists and the current view rebuilt.
    void reloadAfterDrawChange();
    /// After another game was made current: its name in the status bar, its date lists, the pool laid
    /// out for its N with no number selected, and the current view rebuilt on its draws.
    void reloadAfterGameSwitch();

    const MainActions& actions() const { return m_actions; }
    ProgressWindow* progressWindow() const { return m_progress; }
    AppContext& context() { return m_context; }
    /// A word on what was done, in the status bar for a while.
    void showFeedback(const QString& text);
    /// F1 and Help > Help: the manual in the program's help window.
    HelpWindow* showHelp();
    /// Tools > My Tickets: the ticket book of the current game, in a window of its own until it is closed.
    void showTickets();
    /// Tools > Odds: what a ticket of the current game can win, in a dialog until it is closed.
    void showOdds();
    /// Tools > Options: the window's language, taken at the next start.
    void showOptions();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// What the window sets up once it is made: its place, the database and the current game, the
    /// status bar, the date lists and the pool.
    void setUpWorkingState();
    /// The first showing of the window opens the Base analysis.
    void showFirstView();
    /// What closing the window keeps and removes: its geometry in the settings, the work files gone.
    /// Runs once, whether the window is closed or destroyed.
    void closeDown();

    void buildStatusBar();
    void connectActions();
    void showAnalysis(AnalysisPanel* panel, output::Panel code);
    void showFiltration();
    void bringForward(QWidget* panel, output::Panel code);
    AnalysisPanel* panelOf(views::ViewCode view) const;
    /// What the panel in front has on show.
    const ShownView& shownView() const;
    void reportError(const QString& message);
    /// One warning, and a note in the status bar, when the current game has damaged stored draws.
    void warnAboutDamagedDraws();
    /// The lasting note of the status bar: the damaged draws, else how old the newest draw is when it
    /// is about two weeks old or more.
    void showStatusNote();
    /// Puts the window where it was saved, or, without a saved place or with its screen gone, fitted
    /// to the screen.
    void placeOnScreen(const std::optional<QRect>& saved);
    /// Removes the Filtration work files and their leftovers.
    void removeWorkFiles() const;

    AppContext& m_context;
    MainActions m_actions;
    QStackedWidget* m_stack;
    ProgressWindow* m_progress;
    BasePanel* m_base;
    StatisticsPanel* m_statistics;
    TrendlinePanel* m_trendline;
    FrequencyPanel* m_frequency;
    FiltrationPanel* m_filtration;
    AdvancedPanel* m_advanced;
    QLabel* m_statusGame = nullptr;
    QLabel* m_statusDate = nullptr;
    QLabel* m_statusMiddle = nullptr;
    QString m_statusNote;  ///< what the middle of the status bar says when no feedback is shown
    QString m_damagedNote; ///< "1 damaged draw left out"; empty when none is
    QTimer m_feedbackTimer;
    HelpWindow* m_help = nullptr;
    bool m_shown = false;
    bool m_destroyed = false;
};

} // namespace kw::app
