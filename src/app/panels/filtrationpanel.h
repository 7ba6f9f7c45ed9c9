#pragma once

#include "app/output/shownview.h"
#include "core/filtration/filters/filterengine.h"
#include "core/filtration/filters/filteroptions.h"
#include "core/filtration/selection/goldencondition.h"
#include "core/model/expected.h"
#include "core/model/game.h"
#include "core/views/viewtable.h"
#include "workspace/filtration/task.h"

#include <QWidget>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
/// modes with Select >>, the filters with Filter >>, and the result page by page. It builds the
/// requests of the workspace's use cases from what the columns hold and shows what they give back.
/// Every long one (Select >>, Filter >>, opening and saving a result, check, coverage, backtest)
/// runs as one job on a worker thread while the progress window shows how far it got; one job at a
/// time.
class FiltrationPanel : public QWidget, public ShownView {
    Q_OBJECT

public:
    /// The jobs report in `progress`, the window's progress window.
    FiltrationPanel(AppContext& context, ProgressWindow* progress, QWidget* parent);
    ~FiltrationPanel() override;

    /// The workspace's current game was loaded, at start-up or by a game switch. The pool, the golden
    /// numbers, the filter options and the result belong to the game they were made for: those of
    /// the game shown before are set aside, and those set aside for this game come back (nothing
    /// chosen and no result, the first time), for as long as the window lives.
    void gameLoaded();
    /// Lays the pool out for a game of N numbers: numbers 1..N shown and not selected.
    void resetPool(int ballCount);

    /// Every operation that replaced the combination file ends here: labels, page 1, paging controls.
    void publishResult(std::uint64_t count);
    void showResultPage();
    std::uint64_t resultCount() const;

    SelectColumn* selectColumn() const { return m_select; }
    /// The "2) Filter" column.
    FilterColumn* filterColumn() const { return m_filter; }
    ResultColumn* resultColumn() const { return m_result; }
    const ResultPageModel* shownResultPage() const override;
    std::uint64_t shownResultCount() const override { return resultCount(); }
    /// True while a job is at work.
    bool isBusy() const;

    /// Filter >>: the result on show filtered with these options.
    void filter(const filtration::FilterOptions& options);
    /// "Backtest Filter Option (&B)": the options on the last 100 draws and on all combinations.
    void backtest(const filtration::FilterOptions& options);
    /// "Design Wheel...": opens the designer on the pool and the filter column's options; null when a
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
    /// Select >> with the select column's pool and mode.
    void select();
    /// False, after saying so, when the result is empty.
    bool hasResult();
    /// "Save": the whole result as a result text file.
    void saveResult();
    /// "Open Filter Result (&O)".
    void openResult();
    /// "Check": the tickets on show against the draws of a range.
    void checkTickets();
    /// "Wheel Coverage (&W)": what the tickets on show guarantee on the pool.
    void measureCoverage();
    /// "Play These Tickets...": asks for the draws, then records the result in My Tickets.
    void playTickets();
    /// "Odds of These Tickets...": the odds of the result on show, in the Odds dialog.
    void showTicketOdds();
    /// Shows a report the worker made in a dialog of its own.
    /// A report in its own window; `shown`, when given, is the table in the user's language (Save
    /// writes `table`).
    void showReport(const QString& title, views::ViewTable table,
                    std::optional<views::ViewTable> shown = std::nullopt);
    /// Runs the task as the panel's job under the progress window's caption, and `done` with its
    /// value; a task the workspace refused is only said.
    template <typename T, typename Done>
    void startTask(const QString& caption, const Expected<workspace::Task<T>>& task, Done done);
    /// A task that makes a new result: its count is published when it is done.
    void startResultTask(const QString& caption, const Expected<workspace::Task<std::uint64_t>>& task);
    /// A failure as the panel says it: in the user's language where it was made so, else in English
    /// with the work files named as the user knows them.
    QString told(const Failure& failure) const;
    /// Says a job's failure, already told, after showing the page of the result as it stands.
    void jobFailed(const QString& message);
    /// Filter >> is done: its survivors take the place of the result, after asking when there are
    /// none of them.
    void filterDone(const filtration::FilterResult& result);

    /// What the panel holds for a game besides its result.
    struct GameWork {
        std::vector<int> pool;
        std::vector<int> secondPool;
        filtration::GoldenCondition golden;
        filtration::FilterOptions filters;
    };

    AppContext& m_context;
    ProgressWindow* m_progress;
    JobRunner* m_jobs;
    SelectColumn* m_select;
    FilterColumn* m_filter;
    ResultColumn* m_result;
    Game m_shownGame; ///< the game whose work is on show; none before the first load
    std::map<std::string, GameWork> m_setAside; ///< by short name
};

} // namespace kw::app
