#pragma once

#include "app/output/shownview.h"
#include "core/filtration/filters/filtercontrols.h"
#include "core/filtration/filters/filtersettings.h"
#include "core/model/failure.h"
#include "core/views/viewtable.h"
#include "data/drawstore.h"

#include <QWidget>
#include <cstdint>

namespace kw::app {

class AppContext;
class CoverageOptionsDialog;
class FilterColumn;
class JobRunner;
class ProgressWindow;
class ResultColumn;
class SelectColumn;
class WheelDesignDialog;

/// The Filtration panel `panelSelect`, worked from left to right: the number pool and selection
/// modes with Select >>, the filters with Filter >>, and the result page by page. It asks and shows;
/// the operations themselves are the workspace's and the core's. Every long one (Select >>, Filter >>,
/// opening and saving a result, check, coverage, backtest) runs as one job on a worker thread while
/// the progress window shows how far it got; one job at a time.
class FiltrationPanel : public QWidget, public ShownView {
    Q_OBJECT

public:
    /// The jobs report in `progress`, the window's progress window.
    FiltrationPanel(AppContext& context, ProgressWindow* progress, QWidget* parent);
    ~FiltrationPanel() override;

    /// Lays the pool out for a newly loaded game: numbers 1..N shown and not selected.
    void resetPool(int ballCount);

    /// Every operation that replaced the combination file ends here: labels, page 1, paging controls.
    void publishResult(std::uint64_t count);
    void ShowResultPage();
    std::uint64_t resultCount() const;

    SelectColumn* selectColumn() const { return m_select; }
    /// The "2) Filter" column.
    FilterColumn* filterColumn() const { return m_filter; }
    ResultColumn* resultColumn() const { return m_result; }
    const ResultPageModel* shownResultPage() const override;
    std::uint64_t shownResultCount() const override { return resultCount(); }
    /// True while a job is at work.
    bool isBusy() const;

    /// Filter >> with the filter column's settings.
    void cmdSCutClick(const filtration::FilterControls& controls);
    /// "Backtest Filter Option (&B)": the settings on the last 100 draws and on all combinations.
    void runBacktest(const filtration::FilterControls& controls);
    /// "Design Wheel...": opens the designer on the pool and the filter column's settings; null when a
    /// job is at work. The window closes itself.
    WheelDesignDialog* openWheelDesigner();
    /// "Wheel Coverage of Chosen Draws": the tickets on show measured on the draws the options
    /// dialog chooses, with the uncovered draws written to a file when asked.
    void measureChosenCoverage(CoverageOptionsDialog& options);

signals:
    /// A job has ended, with a new result or with a message.
    void jobEnded();
    /// What a job did, for the status bar ("Kept 9,183 of 38,760 combinations").
    void feedback(const QString& text);

private:
    /// The filter column's settings into `settings`; false, after saying why, when they cannot run.
    bool runnableSettings(const filtration::FilterControls& controls, filtration::FilterSettings& settings);
    /// The draws of the current game. Throws Failure when there is none.
    data::DrawStore currentDraws();

    void cmdSelectClick();
    /// False, after saying so, when the result is empty.
    bool hasResult();
    void cmdSSaveClick();
    void pMnuS3OpenClick();
    void cmdSCheckClick();
    void pMnuS3CoverageClick();
    /// "Play These Tickets...": asks for the draws, then records the result in My Tickets.
    void playTickets();
    /// Shows a report the worker made in a dialog of its own.
    void showReport(const QString& title, views::ViewTable table);
    /// Runs the work as the panel's job under the progress window's caption; `done` gets its result.
    template <typename Work, typename Done> void startJob(const QString& caption, Work work, Done done);
    /// A job that makes a new result: its count is published when it is done.
    template <typename Work> void startResultJob(const QString& caption, Work work);
    void jobFailed(const QString& message);

    AppContext& m_context;
    ProgressWindow* m_progress;
    JobRunner* m_jobs;
    SelectColumn* m_select;
    FilterColumn* m_filter;
    ResultColumn* m_result;
};

} // namespace kw::app
