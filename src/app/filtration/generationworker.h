#pragma once

#include "core/filtration/selection/generation.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

namespace kw::app {

/// Runs one Select >> on a worker thread: reads the wheel table when the mode needs it (through a
/// connection of its own), then the core generation, and reports back by signals. Progress is
/// passed on a few times a second at most, so the window stays smooth however fast records come.
class GenerationWorker : public QObject {
    Q_OBJECT

public:
    struct Job {
        filtration::GenerationParams params;
        QString wheelDatabase; ///< for "Wheel": the wheel database file
        QString wheelSuffix;   ///< for "Wheel": the wheel type's table suffix
    };

    explicit GenerationWorker(Job job);

public slots:
    void run();

signals:
    void progress(int percent);
    /// The combination file holds the new result of `count` records.
    void finished(quint64 count);
    /// Nothing was replaced; the message says why.
    void failed(const QString& message);

private:
    void report(int percent);

    Job m_job;
    QElapsedTimer m_sinceReport;
};

} // namespace kw::app
