#pragma once

#include "core/filtration/progress.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>

namespace kw::app {

/// Runs one long file operation of the Filtration panel (Select >>, Filter >>, opening and saving a
/// result) on a worker thread and reports back by signals. Progress is passed on a few times a second
/// at most, so the window stays smooth however fast records come.
class JobWorker : public QObject {
    Q_OBJECT

public:
    struct Outcome {
        bool ok = false;
        quint64 count = 0; ///< the records of the new result, when ok
        QString message;   ///< why nothing was replaced, when not ok
    };
    /// The work itself; it runs on the worker thread and must not touch widgets.
    using Job = std::function<Outcome(const filtration::ProgressCallback& progress)>;

    explicit JobWorker(Job job);

public slots:
    void run();

signals:
    void progress(int percent);
    void finished(quint64 count);
    void failed(const QString& message);

private:
    void report(int percent);

    Job m_job;
    QElapsedTimer m_sinceReport;
};

} // namespace kw::app
