#include "app/panels/filtrationpanel.h"

#include "app/common/appcontext.h"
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
#include "app/output/viewtabledialog.h"
#include "app/tickets/playticketsdialog.h"
#include "app/tickets/ticketplaying.h"
#include "core/filtration/check/checkreport.h"
#include "core/filtration/combinations/resulttextfile.h"
#include "core/filtration/coverage/resultcoverage.h"
#include "core/filtration/filters/backtestreport.h"
#include "core/filtration/filters/filterengine.h"
#include "core/filtration/selection/generation.h"
#include "core/model/failure.h"
#include "workspace/operations/checkdraws.h"
#include "workspace/operations/drawcoverage.h"
#include "workspace/operations/pastdraws.h"
#include "workspace/operations/resultfiles.h"
#include "workspace/operations/selection.h"
#include "workspace/text.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <stdexcept>

namespace kw::app {

namespace {

/// The count of a result an operation made, or its message as a failure of the job.
template <typename Result, typename Status> std::uint64_t countOf(const Result& result, Status done)
{
    if (result.status != done) {
        throw Failure(result.message);
    }
    if constexpr (requires { result.kept; }) {
        return result.kept;
    } else {
        return result.count;
    }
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

    connect(m_select, &SelectColumn::selectRequested, this, &FiltrationPanel::cmdSelectClick);
    connect(m_filter, &FilterColumn::filterRequested, this, [this] { cmdSCutClick(m_filter->controls()); });
    connect(m_filter, &FilterColumn::backtestRequested, this, [this] { runBacktest(m_filter->controls()); });
    connect(m_result, &ResultColumn::saveRequested, this, &FiltrationPanel::cmdSSaveClick);
    connect(m_result, &ResultColumn::openRequested, this, &FiltrationPanel::pMnuS3OpenClick);
    connect(m_result, &ResultColumn::checkRequested, this, &FiltrationPanel::cmdSCheckClick);
    connect(m_result, &ResultColumn::coverageRequested, this, &FiltrationPanel::pMnuS3CoverageClick);
    connect(m_result, &ResultColumn::chosenCoverageRequested, this, [this] {
        if (isBusy() || !hasResult()) {
            return;
        }
        CoverageOptionsDialog options(this);
        if (options.exec() == QDialog::Accepted) {
            measureChosenCoverage(options);
        }
    });
    connect(m_select, &SelectColumn::designWheelRequested, this, &FiltrationPanel::openWheelDesigner);
    connect(m_result, &ResultColumn::playRequested, this, &FiltrationPanel::playTickets);
    connect(m_jobs, &JobRunner::progress, m_progress, &ProgressWindow::setPercent);
    connect(m_jobs, &JobRunner::failed, this, &FiltrationPanel::jobFailed);
    connect(m_jobs, &JobRunner::ended, this, &FiltrationPanel::jobEnded);
}

// A job under way is cancelled by the runner: its file is complete or untouched.
FiltrationPanel::~FiltrationPanel() = default;

const ResultPageModel* FiltrationPanel::shownResultPage() const
{
    return &m_result->page();
}

bool FiltrationPanel::isBusy() const
{
    return m_jobs->isBusy();
}

void FiltrationPanel::resetPool(int ballCount)
{
    m_select->resetPool(ballCount);
    // The filter settings stay; values outside the new game's range simply match nothing.
    m_filter->setBallCount(ballCount);
}

void FiltrationPanel::publishResult(std::uint64_t count)
{
    m_result->publish(count);
}

void FiltrationPanel::ShowResultPage()
{
    m_result->ShowResultPage();
}

std::uint64_t FiltrationPanel::resultCount() const
{
    return m_result->resultCount();
}

void FiltrationPanel::cmdSelectClick()
{
    if (isBusy()) {
        return;
    }
    const std::optional<filtration::SelectionMode> mode =
        filtration::modeFromCaption(m_select->modeCaption().toStdString());
    if (!mode) {
        return;
    }
    filtration::GenerationParams params;
    params.mode = *mode;
    params.ballCount = m_context.ballCount();
    params.pool = m_select->pool();
    params.goldenCondition = m_select->goldenCondition().toStdString();
    params.drawCount = m_select->randomDrawCount();
    params.inResults = m_select->inResults();
    params.shownCount = m_result->resultCount();
    params.currentResult = m_context.paths().combinationFile().toStdString();
    params.target = params.currentResult;
    if (const std::optional<std::string> refusal = filtration::checkSelection(params)) {
        MessageBoxes::information(this, QString::fromStdString(*refusal));
        return;
    }
    m_context.paths().ensureDataDir();
    m_result->clearGrid();
    const QString wheelDatabase = m_context.paths().wheelDatabase();
    const QString wheelSuffix = m_select->wheelSuffix();
    startResultJob(QStringLiteral("Number Selecting ..."), [params, wheelDatabase, wheelSuffix](
                                                               const filtration::ProgressCallback& progress) {
        return countOf(workspace::selectCombinations(params, wheelDatabase, wheelSuffix, progress),
                       filtration::GenerationStatus::Done);
    });
}

void FiltrationPanel::cmdSCutClick(const filtration::FilterControls& controls)
{
    if (isBusy()) {
        return;
    }
    if (m_result->resultCount() == 0) {
        MessageBoxes::information(this, workspace::qtext(filtration::kNothingToFilterMessage));
        return;
    }
    filtration::FilterParams params;
    if (!runnableSettings(controls, params.settings)) {
        return;
    }
    params.ballCount = m_context.ballCount();
    // At most 150 rows: read here, before the worker starts.
    try {
        if (params.settings.pastDrawsNeeded() > 0) {
            workspace::addPastDraws(m_context.workspace(), m_context.game(), params);
        }
    } catch (const Failure& error) {
        MessageBoxes::error(this, QString::fromStdString(error.message()));
        return;
    }
    params.input = m_context.paths().combinationFile().toStdString();
    // The result may be one of another game, since it stays on show across a game switch.
    params.inputBallCount = kMaxBallCount;
    params.target = params.input;
    startJob(
        QStringLiteral("Filtering..."),
        [params](const filtration::ProgressCallback& progress) {
            filtration::FilterResult result = filtration::filterCombinations(params, progress);
            countOf(result, filtration::FilterStatus::Done);
            return result;
        },
        [this](const filtration::FilterResult& result) {
            m_result->publish(result.kept);
            emit feedback(QStringLiteral("Kept %L1 of %L2 combinations").arg(result.kept).arg(result.read));
        });
}

bool FiltrationPanel::runnableSettings(const filtration::FilterControls& controls,
                                       filtration::FilterSettings& settings)
{
    settings = filtration::settingsFromControls(controls);
    if (const std::optional<std::string> refusal = filtration::checkFilterSettings(settings)) {
        MessageBoxes::information(this, QString::fromStdString(*refusal));
        return false;
    }
    return true;
}

data::DrawStore FiltrationPanel::currentDraws()
{
    return m_context.workspace().drawStore(m_context.game());
}

bool FiltrationPanel::hasResult()
{
    if (m_result->resultCount() == 0) {
        MessageBoxes::information(this, workspace::qtext(filtration::kNoResultMessage));
        return false;
    }
    return true;
}

void FiltrationPanel::cmdSSaveClick()
{
    if (isBusy() || !hasResult()) {
        return;
    }
    const QString name = FileDialogs::saveFileName(this, QStringLiteral("Save Filter Result"),
                                                   QStringLiteral("*.txt"), QStringLiteral("txt"));
    if (name.isEmpty()) {
        return;
    }
    const std::filesystem::path source = m_context.paths().combinationFile().toStdString();
    const std::filesystem::path target = name.toStdString();
    startJob(
        QStringLiteral("Saving..."),
        [source, target](const filtration::ProgressCallback& progress) {
            return filtration::ResultTextFile::write(source, target, progress);
        },
        [this, name](std::uint64_t) {
            emit feedback(QStringLiteral("Saved %1").arg(QDir::toNativeSeparators(name)));
        });
}

void FiltrationPanel::pMnuS3OpenClick()
{
    if (isBusy()) {
        return;
    }
    if (!MessageBoxes::confirm(this,
                               QStringLiteral("This operation will change the current results in grid.\n"
                                              "Do you really want to continue?  "))) {
        return;
    }
    const QString name = FileDialogs::openFileName(
        this, QStringLiteral("Open Results"), QStringLiteral("Result files (*.txt);;Combination files (*)"));
    if (name.isEmpty()) {
        return;
    }
    m_context.paths().ensureDataDir();
    const std::filesystem::path target = m_context.paths().combinationFile().toStdString();
    const int ballCount = m_context.ballCount();
    // The file is converted or copied beside the result and replaces it only when every line or
    // record was good, so a file of another game or a damaged one leaves the result on show as it was.
    startResultJob(QStringLiteral("Opening..."),
                   [name, ballCount, target](const filtration::ProgressCallback& progress) {
                       return workspace::openResultFile(name, ballCount, target, progress);
                   });
}

void FiltrationPanel::cmdSCheckClick()
{
    if (isBusy() || !hasResult()) {
        return;
    }
    QStringList dates;
    try {
        const DrawList all = m_context.workspace().hasCurrentGame()
                                 ? currentDraws().all(data::DrawOrder::OldestFirst)
                                 : DrawList();
        for (const Draw& draw : all) {
            dates.append(QString::fromStdString(draw.date));
        }
    } catch (const Failure& error) {
        MessageBoxes::error(this, QString::fromStdString(error.message()));
        return;
    }
    if (dates.isEmpty()) {
        MessageBoxes::information(this,
                                  QStringLiteral("The game has no draws to check the tickets against."));
        return;
    }
    CheckRangeDialog range(dates, this);
    if (range.exec() != QDialog::Accepted) {
        return;
    }
    DrawList draws;
    try {
        draws = workspace::checkDraws(m_context.workspace(), m_context.game(), range.from(), range.to());
    } catch (const Failure& error) {
        MessageBoxes::error(this, QString::fromStdString(error.message()));
        return;
    }
    const std::filesystem::path tickets = m_context.paths().combinationFile().toStdString();
    startJob(
        QStringLiteral("Checking..."),
        [tickets, draws](const filtration::ProgressCallback& progress) {
            return filtration::checkTickets(tickets, kMaxBallCount, draws, progress);
        },
        [this](const filtration::TicketCheck& check) {
            showReport(QStringLiteral("Check of %1 tickets").arg(check.tickets),
                       filtration::checkTable(check));
        });
}

void FiltrationPanel::pMnuS3CoverageClick()
{
    if (isBusy() || !hasResult()) {
        return;
    }
    filtration::CoverageParams params;
    params.pool = m_select->pool();
    if (const std::optional<std::string> refusal = filtration::checkCoveragePool(params.pool)) {
        MessageBoxes::information(this, QString::fromStdString(*refusal));
        return;
    }
    params.combinations = m_context.paths().combinationFile().toStdString();
    startJob(
        QStringLiteral("Measuring..."),
        [params](const filtration::ProgressCallback& progress) {
            return filtration::measureCoverage(params, progress);
        },
        [this, pool = params.pool.size()](const filtration::CoverageTable& table) {
            showReport(QStringLiteral("Coverage of a pool of %1 numbers by %2 tickets")
                           .arg(pool)
                           .arg(m_result->resultCount()),
                       filtration::coverageView(table));
        });
}

WheelDesignDialog* FiltrationPanel::openWheelDesigner()
{
    if (isBusy()) {
        return nullptr;
    }
    WheelDesignDialog::Start start{m_select->pool(), m_filter->controls(), m_select->wheelGuarantee(),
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
    const std::optional<filtration::DrawUniverse> universe =
        options.universeChoice()->universe(m_context, m_select->pool(), m_filter->controls(), this);
    if (!universe) {
        return;
    }
    QString uncoveredFile;
    if (options.writeUncoveredCheck()->isChecked()) {
        uncoveredFile = FileDialogs::saveFileName(this, QStringLiteral("Save Uncovered Draws"),
                                                  QStringLiteral("*.txt"), QStringLiteral("txt"));
        if (uncoveredFile.isEmpty()) {
            return;
        }
    }
    const std::filesystem::path combinations = m_context.paths().combinationFile().toStdString();
    const int match = options.uncoveredMatch();
    const QString drawsChosen = UniverseChoice::describe(*universe);
    startJob(
        QStringLiteral("Measuring..."),
        [universe = *universe, combinations, match, uncoveredFile](const filtration::ProgressCallback&) {
            return workspace::measureDrawCoverage(universe, combinations, match, uncoveredFile);
        },
        [this, drawsChosen, uncoveredFile, match](const workspace::DrawCoverage& measured) {
            showReport(
                QStringLiteral("Coverage of %1 by %2 tickets").arg(drawsChosen).arg(m_result->resultCount()),
                filtration::coverageView(measured.table));
            if (!uncoveredFile.isEmpty()) {
                emit feedback(QStringLiteral("Wrote %L1 draws that no ticket matches in %2 numbers to %3")
                                  .arg(measured.uncovered)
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
    TicketRequest request;
    request.source = tickets::TicketSource::ShownResult;
    request.resultFile = m_context.paths().combinationFile();
    request.firstDate = dialog.firstDate();
    request.drawCount = dialog.drawCount();
    const int ballCount = m_context.ballCount();
    startJob(
        QStringLiteral("Reading the tickets..."),
        [request, ballCount](const filtration::ProgressCallback&) {
            return readRequestedTickets(request, ballCount);
        },
        [this, request](tickets::TicketReading reading) {
            // A refusal is said in a message box, which the disabled window would keep from the user.
            m_progress->end();
            if (const std::optional<QString> done =
                    recordRequestedTickets(m_context, request, std::move(reading), this)) {
                emit feedback(*done);
            }
        });
}

void FiltrationPanel::runBacktest(const filtration::FilterControls& controls)
{
    if (isBusy()) {
        return;
    }
    filtration::BacktestParams params;
    if (!runnableSettings(controls, params.settings)) {
        return;
    }
    params.ballCount = m_context.ballCount();
    try {
        workspace::addBacktestDraws(m_context.workspace(), m_context.game(), params);
    } catch (const Failure& error) {
        MessageBoxes::error(this, QString::fromStdString(error.message()));
        return;
    }
    if (params.newestFirst.empty()) {
        MessageBoxes::information(this,
                                  QStringLiteral("The game has no draws to test the filter options on."));
        return;
    }
    startJob(
        QStringLiteral("Backtesting..."),
        [params](const filtration::ProgressCallback& progress) {
            return filtration::backtest(params, progress);
        },
        [this](const filtration::BacktestResult& result) {
            showReport(
                QStringLiteral("Backtest of the filter options on the last %1 draws").arg(result.draws),
                filtration::backtestTable(result));
        });
}

void FiltrationPanel::showReport(const QString& title, views::ViewTable table)
{
    auto* dialog = new ViewTableDialog(title, std::move(table), window());
    dialog->setObjectName(QStringLiteral("TfrmReport"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

template <typename Work, typename Done>
void FiltrationPanel::startJob(const QString& caption, Work work, Done done)
{
    m_progress->begin(caption);
    m_jobs->start(std::move(work), [this, done = std::move(done)](auto result) {
        m_progress->setPercent(98);
        done(std::move(result));
        m_progress->end();
    });
}

template <typename Work> void FiltrationPanel::startResultJob(const QString& caption, Work work)
{
    startJob(caption, std::move(work), [this](std::uint64_t count) {
        m_result->publish(count);
        emit feedback(count == 1 ? QStringLiteral("1 combination")
                                 : QStringLiteral("%L1 combinations").arg(count));
    });
}

void FiltrationPanel::jobFailed(const QString& message)
{
    // The combination file was left as it was: show its page again.
    m_result->ShowResultPage();
    m_progress->end();
    MessageBoxes::error(this, message);
}

} // namespace kw::app
