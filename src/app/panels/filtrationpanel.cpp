#include "app/panels/filtrationpanel.h"

#include "app/common/appcontext.h"
#include "app/common/messageboxes.h"
#include "app/common/progresswindow.h"
#include "app/filtration/generationworker.h"
#include "app/filtration/resultcolumn.h"
#include "app/filtration/selectcolumn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

namespace kw::app {

FiltrationPanel::FiltrationPanel(AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_select(nullptr), m_filter(nullptr), m_result(nullptr)
{
    setObjectName(QStringLiteral("panelSelect"));
    auto* inner = new QFrame(this);
    inner->setObjectName(QStringLiteral("pnS"));
    m_select = new SelectColumn(inner);
    m_filter = new QWidget(inner);
    m_filter->setObjectName(QStringLiteral("pnS2"));
    auto* filterLayout = new QVBoxLayout(m_filter);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    filterLayout->addWidget(new QLabel(QStringLiteral("2) Filter"), m_filter));
    filterLayout->addStretch();
    m_filter->setMinimumWidth(200);
    m_result = new ResultColumn(context, inner);

    auto* columns = new QHBoxLayout(inner);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->addWidget(m_select, 0, Qt::AlignTop);
    columns->addWidget(m_filter, 1);
    columns->addWidget(m_result);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(inner, 0, Qt::AlignHCenter | Qt::AlignTop);

    connect(m_select, &SelectColumn::selectRequested, this, &FiltrationPanel::cmdSelectClick);
}

FiltrationPanel::~FiltrationPanel()
{
    // A generation cannot be cancelled; it ends on its own, and its file is complete or untouched.
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
}

void FiltrationPanel::resetPool(int ballCount)
{
    m_select->resetPool(ballCount);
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

ProgressWindow* FiltrationPanel::progressWindow()
{
    if (auto* shared = window()->findChild<ProgressWindow*>(QStringLiteral("TfrmProcess"))) {
        return shared;
    }
    if (!m_ownProgress) {
        m_ownProgress = new ProgressWindow(window());
    }
    return m_ownProgress;
}

void FiltrationPanel::cmdSelectClick()
{
    if (m_thread) {
        return;
    }
    const QString caption = m_select->modeCaption();
    const std::optional<filtration::SelectionMode> mode = filtration::modeFromCaption(caption.toStdString());
    if (!mode) {
        return;
    }
    GenerationWorker::Job job;
    filtration::GenerationParams& params = job.params;
    params.mode = *mode;
    params.ballCount = m_context.ballCount();
    params.pool = m_select->pool();
    params.goldenCondition = m_select->goldenCondition().toStdString();
    params.drawCount = m_select->randomDrawCount();
    params.inResults = m_select->inResults();
    params.shownCount = m_result->resultCount();
    params.currentResult = m_context.paths().combinationFile().toStdString();
    params.target = params.currentResult;
    job.wheelDatabase = m_context.paths().wheelDatabase();
    job.wheelSuffix = m_select->wheelSuffix();

    if (const std::optional<std::string> refusal = filtration::checkSelection(params)) {
        MessageBoxes::information(this, QString::fromStdString(*refusal));
        return;
    }
    m_context.paths().ensureDataDir();

    ProgressWindow* progress = progressWindow();
    progress->begin(QStringLiteral("Number Selecting ..."));
    m_result->clearGrid();

    m_thread = new QThread(this);
    auto* worker = new GenerationWorker(std::move(job));
    worker->moveToThread(m_thread);
    connect(m_thread, &QThread::started, worker, &GenerationWorker::run);
    connect(worker, &GenerationWorker::progress, progress, &ProgressWindow::setPercent);
    connect(worker, &GenerationWorker::finished, this, &FiltrationPanel::selectionDone);
    connect(worker, &GenerationWorker::failed, this, &FiltrationPanel::selectionFailed);
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    m_thread->start();
}

void FiltrationPanel::selectionDone(quint64 count)
{
    finishSelection();
    m_result->publish(count);
    progressWindow()->end();
    emit selectionEnded();
}

void FiltrationPanel::selectionFailed(const QString& message)
{
    finishSelection();
    // The combination file was left as it was: show its page again.
    m_result->ShowResultPage();
    progressWindow()->end();
    MessageBoxes::error(this, message);
    emit selectionEnded();
}

void FiltrationPanel::finishSelection()
{
    m_thread->quit();
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
}

} // namespace kw::app
