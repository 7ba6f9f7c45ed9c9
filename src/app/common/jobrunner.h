#pragma once

#include "core/filtration/progress.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace kw::app {

/// Runs one long operation at a time on a worker thread: the work gets a progress callback, passed on
/// as progress() a few times a second at most, and its result is handed back whole to `done` on the
/// window's thread. Work that throws ends with failed() and the exception's message instead. cancel()
/// stops work at its next progress report (the operations write through replacing files, so a
/// stopped one leaves every file as it was), and it then ends with failed(cancelledMessage()).
class JobRunner : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kCancelledMessage =
        QT_TRANSLATE_NOOP("kw::app::JobRunner", "The operation was cancelled.");
    /// What failed() says of a cancelled job, in the user's language.
    static QString cancelledMessage() { return tr(kCancelledMessage); }

    explicit JobRunner(QObject* parent = nullptr);
    /// Cancels the job under way and waits for its thread.
    ~JobRunner() override;

    bool isBusy() const { return m_thread != nullptr; }

    /// Starts the work unless a job is under way; false when one is.
    template <typename Work, typename Done> bool start(Work work, Done done)
    {
        using Result = std::invoke_result_t<Work&, const filtration::ProgressCallback&>;
        auto result = std::make_shared<std::optional<Result>>();
        return startWork(
            [work = std::move(work), result](const filtration::ProgressCallback& progress) mutable {
                result->emplace(work(progress));
            },
            [done = std::move(done), result]() mutable { done(std::move(**result)); });
    }

    void cancel() { m_cancelled = true; }

signals:
    void progress(int percent);
    /// The work ended with an exception (or was cancelled); no result follows.
    void failed(const QString& message);
    /// After `done` ran or failed() was sent: the runner takes a new job.
    void ended();

private:
    bool startWork(std::function<void(const filtration::ProgressCallback&)> work, std::function<void()> done);
    void finish(const std::optional<QString>& failure);

    QThread* m_thread = nullptr;
    std::function<void()> m_done;
    std::atomic<bool> m_cancelled{false};
};

} // namespace kw::app
