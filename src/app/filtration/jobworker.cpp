#include "app/filtration/jobworker.h"

#include <exception>

namespace kw::app {

namespace {

constexpr qint64 kReportIntervalMs = 100;

} // namespace

JobWorker::JobWorker(Job job) : m_job(std::move(job)) {}

void JobWorker::run()
{
    m_sinceReport.start();
    Outcome outcome;
    try {
        outcome = m_job([this](int percent) { report(percent); });
    } catch (const std::exception& error) {
        outcome.message = QString::fromStdString(error.what());
    }
    if (outcome.ok) {
        emit progress(filtration::kLastWorkPercent);
        emit finished(outcome.count);
    } else {
        emit failed(outcome.message);
    }
}

void JobWorker::report(int percent)
{
    if (m_sinceReport.elapsed() >= kReportIntervalMs) {
        m_sinceReport.restart();
        emit progress(percent);
    }
}

} // namespace kw::app
