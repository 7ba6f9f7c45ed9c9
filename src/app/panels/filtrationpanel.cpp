#include "app/panels/filtrationpanel.h"

#include "app/common/appcontext.h"
#include "app/common/coretext.h"
#include "app/common/filedialogs.h"
#include "app/common/jobrunner.h"
#include "app/common/messageboxes.h"
#include "app/common/progresswindow.h"
#include "app/filtration/checkrangedialog.h"
#include "app/filtration/coverageoptionsdialog.h"
#include "app/filtration/filtercolumn.h"
#include "app/filtration/resultcolumn.h"
#include "app/filtration/selectcolumn.h"
#include "app/filtration/universechoice.h"
#include "app/filtration/wheeldesigndialog.h"
#include "app/odds/oddsdialog.h"
#include "app/output/viewtabledialog.h"
#include "app/tickets/playticketsdialog.h"
#include "app/tickets/ticketplaying.h"
#include "core/filtration/check/checkreport.h"
#include "core/filtration/combinations/resultpaging.h"
#include "core/filtration/filters/backtestreport.h"
#include "core/filtration/filters/filterengine.h"
#include "core/filtration/selection/generation.h"
#include "workspace/filtration/coverage.h"
#include "workspace/filtration/filterrun.h"
#include "workspace/filtration/resultfiles.h"
#include "workspace/filtration/selection.h"
#include "workspace/filtration/shownresult.h"
#include "workspace/filtration/ticketcheck.h"
#include "workspace/operations/ticketbook.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kw::app {

namespace {

QString tickets(std::uint64_t count)
{
    return count == 1 ? FiltrationPanel::tr("%L1 ticket").arg(count)
                      : FiltrationPanel::tr("%L1 tickets").arg(count);
}

QString combinations(std::uint64_t count)
{
    return count == 1 ? FiltrationPanel::tr("%L1 combination").arg(count)
                      : FiltrationPanel::tr("%L1 combinations").arg(count);
}

QString draws(std::uint64_t count)
{
    return count == 1 ? FiltrationPanel::tr("%L1 draw").arg(count)
                      : FiltrationPanel::tr("%L1 draws").arg(count);
}

} // namespace

FiltrationPanel::FiltrationPanel(AppContext& context, ProgressWindow* progress, QWidget* parent)
    : QWidget(parent), m_context(context), m_progress(progress), m_jobs(new JobRunner(this)),
      m_select(nullptr), m_filter(nullptr), m_result(nullptr)
{
    setObjectName(QStringLiteral("panelSelect"));
    auto* inner = new QFrame(this);
    inner->setObjectName(QStringLiteral("pnS"));
    m_select = new SelectColumn(inner);
    m_filter = new FilterColumn(m_select, inner);
    m_result = new ResultColumn(context, inner);

    auto* columns = new QHBoxLayout(inner);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->addWidget(m_select, 0, Qt::AlignTop);
    columns->addWidget(m_filter, 1);
    // The result takes the room the window gives beyond the other two: the grid shows more rows.
    columns->addWidget(m_result, 1);
    // Should the columns ever need more room than the window has, the panel scrolls rather than
    // squeezing them.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    connect(m_select, &SelectColumn::selectRequested, this, &FiltrationPanel::select);
    // A field that cannot be read is said at the field, and nothing runs.
    connect(m_filter, &FilterColumn::filterRequested, this, [this] {
        if (const std::optional<filtration::FilterOptions> options = m_filter->checkedOptions()) {
            filter(*options);
        }
    });
    connect(m_filter, &FilterColumn::backtestRequested, this, [this] {
        if (const std::optional<filtration::FilterOptions> options = m_filter->checkedOptions()) {
            backtest(*options);
        }
    });
    connect(m_result, &ResultColumn::saveRequested, this, &FiltrationPanel::saveResult);
    connect(m_result, &ResultColumn::openRequested, this, &FiltrationPanel::openResult);
    connect(m_result, &ResultColumn::checkRequested, this, &FiltrationPanel::checkTickets);
    connect(m_result, &ResultColumn::coverageRequested, this, &FiltrationPanel::measureCoverage);
    connect(m_result, &ResultColumn::chosenCoverageRequested, this, [this] {
        if (isBusy() || !hasResult()) {
            return;
        }
        CoverageOptionsDialog options(this, m_context.game().mainCount);
        if (options.exec() == QDialog::Accepted) {
            measureChosenCoverage(options);
        }
    });
    connect(m_select, &SelectColumn::designWheelRequested, this, &FiltrationPanel::openWheelDesigner);
    connect(m_result, &ResultColumn::playRequested, this, &FiltrationPanel::playTickets);
    connect(m_result, &ResultColumn::oddsRequested, this, &FiltrationPanel::showTicketOdds);
    connect(m_jobs, &JobRunner::progress, m_progress, &ProgressWindow::setPercent);
    // A job that throws, or one cancelled, says so in plain English.
    connect(m_jobs, &JobRunner::failed, this, [this](const QString& message) {
        jobFailed(workspace::toldWithoutWorkFiles(m_context.workspace(), message.toStdString()));
    });
    connect(m_jobs, &JobRunner::ended, this, &FiltrationPanel::jobEnded);
}

// A job under way is cancelled by the runner: its file is complete or untouched.
FiltrationPanel::~FiltrationPanel()
{
    workspace::removeResultsSetAside(m_context.workspace());
}

const ResultPageModel* FiltrationPanel::shownResultPage() const
{
    return &m_result->page();
}

bool FiltrationPanel::isBusy() const
{
    return m_jobs->isBusy();
}

void FiltrationPanel::gameLoaded()
{
    const Game& game = m_context.game();
    const bool first = m_shownGame.shortName.empty();
    if (!first && game.shortName == m_shownGame.shortName) {
        return;
    }
    if (first) {
        // What a session that ended without closing its window left aside.
        workspace::removeResultsSetAside(m_context.workspace());
    } else {
        m_setAside[m_shownGame.shortName] = {m_select->pool(), m_select->secondPool(),
                                             m_select->goldenCondition(), m_filter->options()};
        if (const Expected<void> aside = workspace::setResultAside(m_context.workspace(), m_shownGame);
            !aside) {
            MessageBoxes::error(this,
                                workspace::toldWithoutWorkFiles(m_context.workspace(), aside.message()));
        }
    }
    m_shownGame = game;
    m_select->resetPool(game.shape());
    m_filter->setShape(game.shape());
    const auto kept = m_setAside.find(game.shortName);
    const GameWork work = kept != m_setAside.end() ? kept->second : GameWork{};
    m_select->setPool(work.pool);
    if (kept != m_setAside.end()) {
        m_select->setSecondPool(work.secondPool);
    }
    m_select->setGoldenCondition(work.golden);
    m_filter->setOptions(work.filters);

    const Expected<std::optional<std::uint64_t>> result =
        workspace::takeBackResult(m_context.workspace(), game);
    if (result && *result) {
        m_result->publish(**result);
    } else {
        m_result->showNoResult();
    }
    if (!result) {
        MessageBoxes::error(this, workspace::toldWithoutWorkFiles(m_context.workspace(), result.message()));
    }
}

void FiltrationPanel::resetPool(int ballCount)
{
    m_select->resetPool(ballCount);
    m_filter->setBallCount(ballCount);
}

void FiltrationPanel::publishResult(std::uint64_t count)
{
    m_result->publish(count);
}

void FiltrationPanel::showResultPage()
{
    m_result->showPage();
}

std::uint64_t FiltrationPanel::resultCount() const
{
    return m_result->resultCount();
}

void FiltrationPanel::select()
{
    if (isBusy()) {
        return;
    }
    workspace::SelectionRequest request;
    request.game = m_context.game();
    request.mode = m_select->mode();
    request.pool = m_select->pool();
    request.secondPool = m_select->secondPool();
    request.secondMode = m_select->secondMode();
    request.golden = m_select->goldenCondition();
    request.drawCount = m_select->randomDrawCount();
    if (m_select->inResults()) {
        request.sampled = workspace::ResultFile::shown();
    }
    request.wheel = m_select->wheelType();
    const bool withoutGoldenGroup =
        request.mode == filtration::SelectionMode::GoldenNum && request.golden.empty();
    const Expected<workspace::Task<std::uint64_t>> task =
        workspace::prepareSelection(m_context.workspace(), std::move(request));
    if (task && withoutGoldenGroup) {
        MessageBoxes::information(this, shownText(filtration::kNoGoldenGroupMessage));
        return;
    }
    if (task) {
        m_result->clearGrid();
    }
    startResultTask(tr("Selecting numbers..."), task);
}

void FiltrationPanel::filter(const filtration::FilterOptions& options)
{
    if (isBusy()) {
        return;
    }
    if (m_result->resultCount() == 0) {
        MessageBoxes::information(this, shownText(filtration::kNothingToFilterMessage));
        return;
    }
    workspace::FilterRequest request{m_context.game(), options};
    request.target = workspace::pendingResult(m_context.workspace());
    // The past draws, at most 150 rows, are read here, before the worker starts.
    startTask(tr("Filtering..."), workspace::prepareFilter(m_context.workspace(), std::move(request)),
              [this](const filtration::FilterResult& result) { filterDone(result); });
}

void FiltrationPanel::filterDone(const filtration::FilterResult& result)
{
    if (result.kept == 0 && result.read > 0) {
        // The question is asked in a message box, which the disabled window would keep from the user.
        m_progress->end();
        if (!MessageBoxes::confirm(this, tr("The filters keep none of the %1.\n"
                                            "Empty the result?")
                                             .arg(combinations(result.read)))) {
            workspace::dropPendingResult(m_context.workspace());
            emit feedback(tr("The result stays: the filters keep none of its combinations"));
            return;
        }
    }
    if (const Expected<void> shown = workspace::showPendingResult(m_context.workspace()); !shown) {
        workspace::dropPendingResult(m_context.workspace());
        jobFailed(told(shown.failure()));
        return;
    }
    m_result->publish(result.kept);
    emit feedback(tr("Kept %L1 of %2").arg(result.kept).arg(combinations(result.read)));
}

bool FiltrationPanel::hasResult()
{
    if (m_result->resultCount() == 0) {
        MessageBoxes::information(this, shownText(filtration::kNoResultText));
        return false;
    }
    return true;
}

void FiltrationPanel::saveResult()
{
    if (isBusy() || !hasResult()) {
        return;
    }
    const QString name =
        FileDialogs::saveFileName(this, tr("Save Filter Result"), tr("*.txt"), QStringLiteral("txt"));
    if (name.isEmpty()) {
        return;
    }
    startTask(
        tr("Saving..."), workspace::prepareSaveResult(m_context.workspace(), m_context.game(), name),
        [this, name](std::uint64_t) { emit feedback(tr("Saved %1").arg(QDir::toNativeSeparators(name))); });
}

void FiltrationPanel::openResult()
{
    if (isBusy()) {
        return;
    }
    if (!MessageBoxes::confirm(this, tr("This operation will replace the result in the grid.\n"
                                        "Do you really want to continue?"))) {
        return;
    }
    const QString name = FileDialogs::openFileName(this, tr("Open Results"),
                                                   tr("Result files (*.txt);;Combination files (*)"));
    if (name.isEmpty()) {
        return;
    }
    // The file is converted or copied beside the result and replaces it only when every line or
    // record was good, so a file of another game or a damaged one leaves the result on show as it was.
    startResultTask(tr("Opening..."),
                    workspace::prepareOpenResult(m_context.workspace(), m_context.game(), name));
}

void FiltrationPanel::checkTickets()
{
    if (isBusy() || !hasResult()) {
        return;
    }
    QStringList dates;
    if (m_context.workspace().hasCurrentGame()) {
        const Expected<QStringList> stored =
            attempt([this] { return workspace::drawDates(m_context.workspace(), m_context.game()); });
        if (!stored) {
            MessageBoxes::error(this, QString::fromStdString(stored.message()));
            return;
        }
        dates = *stored;
    }
    if (dates.isEmpty()) {
        MessageBoxes::information(this, tr("The game has no draws to check the tickets against."));
        return;
    }
    CheckRangeDialog range(dates, this);
    if (range.exec() != QDialog::Accepted) {
        return;
    }
    workspace::CheckRequest request;
    request.game = m_context.game();
    request.from = range.from();
    request.to = range.to();
    startTask(tr("Checking..."), workspace::prepareCheck(m_context.workspace(), request),
              [this](const filtration::TicketCheck& check) {
                  showReport(tr("Check of %1").arg(tickets(check.tickets)), filtration::checkTable(check));
              });
}

void FiltrationPanel::measureCoverage()
{
    if (isBusy() || !hasResult()) {
        return;
    }
    workspace::CoverageRequest request;
    request.universe.pool = m_select->pool();
    request.universe.game = m_context.game();
    startTask(
        tr("Measuring..."), workspace::prepareCoverage(m_context.workspace(), request),
        [this, pool = request.universe.pool.size()](const workspace::CoverageMeasure& measure) {
            showReport(
                tr("Coverage of a pool of %1 numbers by %2").arg(pool).arg(tickets(m_result->resultCount())),
                filtration::coverageView(measure.table));
        });
}

WheelDesignDialog* FiltrationPanel::openWheelDesigner()
{
    if (isBusy()) {
        return nullptr;
    }
    WheelDesignDialog::Start start{m_select->pool(), m_filter->options(), m_select->wheelType().guarantee,
                                   m_result->resultCount() > 0};
    auto* dialog = new WheelDesignDialog(m_context, std::move(start), window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &WheelDesignDialog::designed, this,
            [this](std::uint64_t tickets, const QString& summary) {
                m_result->publish(tickets);
                emit feedback(summary);
            });
    dialog->open();
    return dialog;
}

void FiltrationPanel::measureChosenCoverage(CoverageOptionsDialog& options)
{
    const std::optional<workspace::UniverseRequest> universe =
        options.universeChoice()->request(m_context.game(), m_select->pool(), m_filter->options(), this);
    if (!universe) {
        return;
    }
    // The draws are refused now, before a file is asked for.
    if (const Expected<filtration::DrawUniverse> chosen =
            workspace::drawUniverse(m_context.workspace(), *universe);
        !chosen) {
        MessageBoxes::information(this, QString::fromStdString(chosen.message()));
        return;
    }
    workspace::CoverageRequest request;
    request.universe = *universe;
    request.match = options.uncoveredMatch();
    if (options.writeUncoveredCheck()->isChecked()) {
        request.uncoveredFile =
            FileDialogs::saveFileName(this, tr("Save Uncovered Draws"), tr("*.txt"), QStringLiteral("txt"));
        if (request.uncoveredFile.isEmpty()) {
            return;
        }
    }
    startTask(tr("Measuring..."), workspace::prepareCoverage(m_context.workspace(), request),
              [this, drawsChosen = UniverseChoice::describe(*universe), uncoveredFile = request.uncoveredFile,
               match = request.match](const workspace::CoverageMeasure& measure) {
                  showReport(tr("Coverage of %1 by %2").arg(drawsChosen, tickets(m_result->resultCount())),
                             filtration::coverageView(measure.table));
                  if (!uncoveredFile.isEmpty()) {
                      emit feedback(tr("Wrote %1 that no ticket matches in %2 numbers to %3")
                                        .arg(draws(measure.uncovered))
                                        .arg(match)
                                        .arg(QDir::toNativeSeparators(uncoveredFile)));
                  }
              });
}

void FiltrationPanel::playTickets()
{
    if (isBusy() || !hasResult()) {
        return;
    }
    PlayTicketsDialog dialog(m_result->resultCount(), QDate::currentDate(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    workspace::TicketRequest request;
    request.game = m_context.game();
    request.source = tickets::TicketSource::ShownResult;
    request.resultFile = m_context.paths().combinationFile();
    request.firstDate = dialog.firstDate().toString(Qt::ISODate);
    request.drawCount = dialog.drawCount();
    const workspace::Task<Expected<tickets::TicketSet>> reading(
        [request](const filtration::ProgressCallback&) { return workspace::requestedTickets(request); });
    startTask(tr("Reading the tickets..."), Expected<workspace::Task<Expected<tickets::TicketSet>>>(reading),
              [this](const Expected<tickets::TicketSet>& set) {
                  // A refusal is said in a message box, which the disabled window would keep from the user.
                  m_progress->end();
                  if (const std::optional<QString> done = recordRequestedTickets(m_context, set, this)) {
                      emit feedback(*done);
                  }
              });
}

void FiltrationPanel::showTicketOdds()
{
    if (isBusy() || !hasResult()) {
        return;
    }
    // The dialog counts on a worker thread of its own and stays open beside the panel.
    auto* odds = new OddsDialog(m_context, window());
    odds->setAttribute(Qt::WA_DeleteOnClose);
    odds->open();
    odds->countTickets(m_context.paths().combinationFile(), tr("the Filtration result"));
}

void FiltrationPanel::backtest(const filtration::FilterOptions& options)
{
    if (isBusy()) {
        return;
    }
    const Expected<workspace::Task<filtration::BacktestResult>> task =
        workspace::prepareBacktest(m_context.workspace(), {m_context.game(), options});
    const auto noDraws = [this] { return m_context.workspace().latestDraws(m_context.game(), 1).empty(); };
    if (const Expected<bool> none = attempt(noDraws); task && none && *none) {
        MessageBoxes::information(this, tr("The game has no draws to test the filter options on."));
        return;
    }
    startTask(tr("Backtesting..."), task, [this](const filtration::BacktestResult& result) {
        showReport(
            result.draws == 1 ? tr("Backtest of the filter options on the last draw")
                              : tr("Backtest of the filter options on the last %1 draws").arg(result.draws),
            filtration::backtestTable(result), filtration::backtestTable(result, [](const WindowText& words) {
                return shownText(words).toStdString();
            }));
    });
}

void FiltrationPanel::showReport(const QString& title, views::ViewTable table,
                                 std::optional<views::ViewTable> shown)
{
    auto* dialog = new ViewTableDialog(title, table, window());
    if (shown) {
        dialog->setTable(std::move(table), std::move(*shown));
    }
    dialog->setObjectName(QStringLiteral("TfrmReport"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

template <typename T, typename Done>
void FiltrationPanel::startTask(const QString& caption, const Expected<workspace::Task<T>>& task, Done done)
{
    if (!task) {
        MessageBoxes::information(this, told(task.failure()));
        return;
    }
    m_progress->begin(caption);
    m_jobs->start([task = *task](const filtration::ProgressCallback& progress) { return task.run(progress); },
                  [this, done = std::move(done)](Expected<T> result) {
                      if (!result) {
                          jobFailed(told(result.failure()));
                          return;
                      }
                      m_progress->setPercent(98);
                      done(std::move(*result));
                      m_progress->end();
                  });
}

void FiltrationPanel::startResultTask(const QString& caption,
                                      const Expected<workspace::Task<std::uint64_t>>& task)
{
    startTask(caption, task, [this](std::uint64_t count) {
        m_result->publish(count);
        emit feedback(combinations(count));
    });
}

QString FiltrationPanel::told(const Failure& failure) const
{
    // A message made to be shown in the user's language names no work file.
    return failure.windowText() ? shownText(failure)
                                : workspace::toldWithoutWorkFiles(m_context.workspace(), failure.message());
}

void FiltrationPanel::jobFailed(const QString& message)
{
    // The combination file was left as it was: show its page again.
    m_result->showPage();
    m_progress->end();
    MessageBoxes::error(this, message);
}

} // namespace kw::app
