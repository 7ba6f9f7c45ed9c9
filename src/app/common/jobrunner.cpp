#include "app/common/jobrunner.h"

#include "app/common/coretext.h"

#include <QElapsedTimer>
#include <QThread>
#include <exception>

namespace kw::app {

namespace {

constexpr qint64 kReportIntervalMs = 100;

/// What the progress callback throws to stop a cancelled job.
struct Cancelled {};

} // namespace

JobRunner::JobRunner(QObject* parent) : QObject(parent) {}

JobRunner::~JobRunner()
{
    if (m_thread) {
        m_cancelled = true;
        m_thread->wait();
        delete m_thread;
    }
}

bool JobRunner::startWork(std::function<void(const filtration::ProgressCallback&)> work,
                          std::function<void()> done)
{
    if (m_thread) {
        return false;
    }
    m_done = std::move(done);
    m_cancelled = false;
    m_thread = QThread::create([this, work = std::move(work)] {
        QElapsedTimer sinceReport;
        sinceReport.start();
        std::optional<QString> failure;
        try {
            work([this, &sinceReport](int percent) {
                if (m_cancelled) {
                    throw Cancelled();
                }
                if (sinceReport.elapsed() >= kReportIntervalMs) {
                    sinceReport.restart();
                    emit progress(percent);
                }
            });
        } catch (const Cancelled&) {
            failure = cancelledMessage();
        } catch (const Failure& error) {
            failure = shownText(error);
        } catch (const std::exception& error) {
            failure = QString::fromStdString(error.what());
        }
        if (!failure) {
            emit progress(filtration::kLastWorkPercent);
        }
        QMetaObject::invokeMethod(
            this, [this, failure] { finish(failure); }, Qt::QueuedConnection);
    });
    m_thread->start();
    return true;
}

void JobRunner::finish(const std::optional<QString>& failure)
{
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    std::function<void()> done = std::move(m_done);
    m_done = {};
    if (failure) {
        emit failed(*failure);
    } else {
        done();
    }
    emit ended();
}

} // namespace kw::app
