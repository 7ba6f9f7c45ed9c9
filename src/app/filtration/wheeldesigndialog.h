#pragma once

#include "app/common/jobrunner.h"
#include "core/filtration/design/wheeldesigner.h"
#include "core/filtration/filters/filteroptions.h"

#include <QDialog>
#include <QTimer>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace kw::app {

class AppContext;
class UniverseChoice;

/// "Design Wheel...": the smallest wheel the search finds for the pool with a guarantee, for every
/// draw inside it, only the draws holding key numbers, or only those the filters keep, or the fewest
/// tickets added to the tickets on show to repair them. The search runs on a worker thread within
/// the time budget while the window shows the best size so far; Stop ends it with the best wheel so
/// far. The wheel, checked, becomes the result on show.
class WheelDesignDialog : public QDialog {
    Q_OBJECT

public:
    /// What the design starts from: the pool chosen, the filter column's options, the wheel type's
    /// guarantee, and whether a result is on show to repair.
    struct Start {
        std::vector<int> pool;
        filtration::FilterOptions options;
        int guarantee = 5;
        bool hasResult = false;
    };

    WheelDesignDialog(AppContext& context, Start start, QWidget* parent);
    ~WheelDesignDialog() override;

    /// Starts the design with the choices made; a message says why when it cannot run.
    void startDesign();
    bool isDesigning() const { return m_runner.isBusy(); }
    /// What the last design did, as shown.
    QString outcome() const;
    UniverseChoice* universeChoice() const { return m_universe; }

    void reject() override;

signals:
    /// A designed wheel of `tickets` tickets is the result now.
    void designed(std::uint64_t tickets, const QString& summary);

private:
    /// What the designing thread tells the window, and the window's Stop.
    struct Shared;

    void showProgress();
    void finish(const filtration::WheelDesignResult& result);
    /// The design could not be made: the message, in the window and in a box.
    void fail(const QString& message);
    void setBusy(bool busy);

    AppContext& m_context;
    Start m_start;
    JobRunner m_runner;
    std::shared_ptr<Shared> m_shared;
    QTimer m_poll;
    double m_budget = 0;
    QComboBox* m_guarantee;
    UniverseChoice* m_universe;
    QCheckBox* m_repair;
    QSpinBox* m_seconds;
    QProgressBar* m_progress;
    QLabel* m_state;
    QPushButton* m_design;
    QPushButton* m_close;
};

} // namespace kw::app
