#include "app/filtration/generationworker.h"

#include "data/dataerror.h"
#include "data/wheeldatabase.h"

namespace kw::app {

namespace {

constexpr qint64 kReportIntervalMs = 100;

} // namespace

GenerationWorker::GenerationWorker(Job job) : m_job(std::move(job)) {}

void GenerationWorker::run()
{
    filtration::GenerationParams& params = m_job.params;
    if (params.mode == filtration::SelectionMode::Wheel && !filtration::checkSelection(params)) {
        try {
            data::WheelDatabase wheels(m_job.wheelDatabase);
            params.wheelItems = wheels.wheelItems(static_cast<int>(params.pool.size()), m_job.wheelSuffix);
        } catch (const data::DataError& error) {
            emit failed(error.message());
            return;
        }
    }
    m_sinceReport.start();
    const filtration::GenerationResult result =
        filtration::generateCombinations(params, [this](int percent) { report(percent); });
    if (result.status == filtration::GenerationStatus::Done) {
        emit progress(97);
        emit finished(result.count);
    } else {
        emit failed(QString::fromStdString(result.message));
    }
}

void GenerationWorker::report(int percent)
{
    if (m_sinceReport.elapsed() >= kReportIntervalMs) {
        m_sinceReport.restart();
        emit progress(percent);
    }
}

} // namespace kw::app
