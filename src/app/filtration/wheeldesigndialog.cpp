#include "app/filtration/wheeldesigndialog.h"

#include "app/common/appcontext.h"
#include "app/common/coretext.h"
#include "app/common/messageboxes.h"
#include "app/filtration/universechoice.h"
#include "core/filtration/wheels/wheeltable.h"
#include "workspace/filtration/shownresult.h"
#include "workspace/filtration/wheeldesign.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <atomic>
#include <mutex>

namespace kw::app {

namespace {

constexpr int kDefaultSeconds = 30;

QString phaseText(filtration::WheelDesignPhase phase)
{
    switch (phase) {
    case filtration::WheelDesignPhase::Universe:
        return WheelDesignDialog::tr("Finding the draws to cover ...");
    case filtration::WheelDesignPhase::Start:
        return WheelDesignDialog::tr("Making a first wheel ...");
    case filtration::WheelDesignPhase::Search:
        return WheelDesignDialog::tr("Searching for a smaller wheel ...");
    case filtration::WheelDesignPhase::Check:
        return WheelDesignDialog::tr("Checking the wheel ...");
    }
    return {};
}

QString drawsText(std::uint64_t count)
{
    return (count == 1 ? WheelDesignDialog::tr("%L1 draw") : WheelDesignDialog::tr("%L1 draws")).arg(count);
}

QString ticketsText(std::uint64_t count)
{
    return (count == 1 ? WheelDesignDialog::tr("%L1 ticket") : WheelDesignDialog::tr("%L1 tickets"))
        .arg(count);
}

} // namespace

struct WheelDesignDialog::Shared {
    std::atomic<bool> stop{false};
    std::mutex mutex;
    filtration::WheelDesignProgress progress;
    bool reported = false;
};

WheelDesignDialog::WheelDesignDialog(AppContext& context, Start start, QWidget* parent)
    : QDialog(parent), m_context(context), m_start(std::move(start)), m_guarantee(new QComboBox(this)),
      m_universe(new UniverseChoice(this)),
      m_repair(new QCheckBox(tr("Keep the tickets on show and repair"), this)), m_seconds(new QSpinBox(this)),
      m_progress(new QProgressBar(this)), m_state(new QLabel(this)),
      m_design(new QPushButton(tr("Design"), this)), m_close(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("wheelDesignDialog"));
    setWindowTitle(tr("Design Wheel"));
    const GameShape shape = m_context.game().shape();
    for (const filtration::WheelType& type : filtration::wheelTypesOf(shape.mainCount)) {
        m_guarantee->addItem(shownText(type.captionText()), type.guarantee);
    }
    m_guarantee->setObjectName(QStringLiteral("guaranteeChoice"));
    m_guarantee->setCurrentIndex(std::max(0, m_guarantee->findData(m_start.guarantee)));
    m_repair->setObjectName(QStringLiteral("repairShown"));
    m_repair->setEnabled(m_start.hasResult);
    m_repair->setToolTip(tr("The wheel keeps every ticket of the result on show and adds the fewest "
                            "tickets it can find until the guarantee holds again"));
    m_seconds->setObjectName(QStringLiteral("timeBudget"));
    m_seconds->setRange(0, 3600);
    m_seconds->setValue(kDefaultSeconds);
    m_seconds->setSuffix(tr(" s"));
    m_progress->setObjectName(QStringLiteral("designProgress"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_state->setObjectName(QStringLiteral("designState"));
    m_state->setWordWrap(true);
    m_state->setMinimumHeight(2 * m_state->fontMetrics().height());
    m_state->setText(tr("A pool of %1 numbers.").arg(m_start.pool.size()));
    m_design->setObjectName(QStringLiteral("designButton"));
    m_design->setDefault(true);
    m_close->setObjectName(QStringLiteral("closeButton"));

    auto* form = new QFormLayout;
    form->addRow(tr("Guarantee:"), m_guarantee);
    form->addRow(m_universe);
    form->addRow(m_repair);
    form->addRow(tr("Time budget:"), m_seconds);
    if (shape.hasSecondDrum()) {
        // The guarantee counts the main numbers; the designer writes each ticket with a pick of the
        // second drum, the picks in turn (see WheelDesignRequest).
        auto* note =
            new QLabel(tr("The guarantee counts the main numbers. The second drum's numbers "
                          "join the tickets in turn, as Picks in turn joins them in Select: the first "
                          "ticket takes the first pick of the second drum, the next ticket the "
                          "next pick, and after the last pick the first comes again."),
                       this);
        note->setObjectName(QStringLiteral("secondDrumNote"));
        note->setWordWrap(true);
        form->addRow(note);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_design);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_progress);
    layout->addWidget(m_state);
    layout->addLayout(buttons);

    connect(m_design, &QPushButton::clicked, this, &WheelDesignDialog::startDesign);
    connect(m_close, &QPushButton::clicked, this, &WheelDesignDialog::reject);
    connect(&m_poll, &QTimer::timeout, this, &WheelDesignDialog::showProgress);
    connect(&m_runner, &JobRunner::failed, this, &WheelDesignDialog::fail);
}

WheelDesignDialog::~WheelDesignDialog()
{
    // The runner waits for its thread as it goes: the search must stop first.
    if (m_shared) {
        m_shared->stop = true;
    }
}

QString WheelDesignDialog::outcome() const
{
    return m_state->text();
}

void WheelDesignDialog::startDesign()
{
    if (m_runner.isBusy()) {
        return;
    }
    const std::optional<workspace::UniverseRequest> universe =
        m_universe->request(m_context.game(), m_start.pool, m_start.options, this);
    if (!universe) {
        return;
    }
    auto shared = std::make_shared<Shared>();
    workspace::WheelDesignRequest request;
    request.universe = *universe;
    request.guarantee = m_guarantee->currentData().toInt();
    request.seconds = m_seconds->value();
    if (m_repair->isEnabled() && m_repair->isChecked()) {
        request.repaired = workspace::ResultFile::shown();
    }
    request.progress = [shared](const filtration::WheelDesignProgress& progress) {
        {
            const std::lock_guard lock(shared->mutex);
            shared->progress = progress;
            shared->reported = true;
        }
        return !shared->stop;
    };
    const Expected<workspace::Task<filtration::WheelDesignResult>> task =
        workspace::prepareWheelDesign(m_context.workspace(), std::move(request));
    if (!task) {
        MessageBoxes::information(this,
                                  workspace::toldWithoutWorkFiles(m_context.workspace(), task.message()));
        return;
    }
    m_shared = shared;
    m_budget = m_seconds->value();
    setBusy(true);
    m_progress->setValue(0);
    m_state->setText(phaseText(filtration::WheelDesignPhase::Universe));
    m_runner.start(
        [task = *task](const filtration::ProgressCallback& progress) { return task.run(progress); },
        [this](const Expected<filtration::WheelDesignResult>& result) {
            if (result) {
                finish(*result);
            } else {
                fail(workspace::toldWithoutWorkFiles(m_context.workspace(), result.message()));
            }
        });
}

void WheelDesignDialog::showProgress()
{
    if (!m_shared) {
        return;
    }
    filtration::WheelDesignProgress progress;
    {
        const std::lock_guard lock(m_shared->mutex);
        if (!m_shared->reported) {
            return;
        }
        progress = m_shared->progress;
    }
    const int percent = m_budget > 0 ? int(std::min(99.0, 100 * progress.seconds / m_budget))
                                     : (progress.bestSize > 0 ? 99 : 0);
    m_progress->setValue(percent);
    QString text = phaseText(progress.phase);
    if (progress.universeDraws > 0) {
        text += QLatin1Char('\n') +
                (progress.bestSize > 0
                     ? tr("%1 to cover; the best wheel so far has %2")
                           .arg(drawsText(progress.universeDraws), ticketsText(progress.bestSize))
                     : tr("%1 to cover").arg(drawsText(progress.universeDraws)));
    }
    m_state->setText(text);
}

void WheelDesignDialog::fail(const QString& message)
{
    setBusy(false);
    m_state->setText(message);
    MessageBoxes::error(this, message);
}

void WheelDesignDialog::finish(const filtration::WheelDesignResult& result)
{
    setBusy(false);
    m_progress->setValue(100);
    if (result.stop == filtration::WheelDesignStop::NoWheel) {
        m_state->setText(tr("Stopped before the first wheel was complete; the result on show stays."));
        return;
    }
    const QString tickets = ticketsText(result.tickets.size());
    const QString draws = drawsText(result.universeDraws);
    const QString summary = result.added == result.tickets.size()
                                ? tr("A wheel of %1 for %2").arg(tickets, draws)
                                : tr("A wheel of %1 for %2 (%L3 kept, %L4 added)")
                                      .arg(tickets, draws)
                                      .arg(result.tickets.size() - result.added)
                                      .arg(result.added);
    m_state->setText(tr("%1, found in %2 s.").arg(summary, QLocale().toString(result.seconds, 'f', 1)));
    emit designed(result.tickets.size(), summary);
}

void WheelDesignDialog::setBusy(bool busy)
{
    m_design->setEnabled(!busy);
    m_guarantee->setEnabled(!busy);
    m_universe->setEnabled(!busy);
    m_seconds->setEnabled(!busy);
    m_repair->setEnabled(!busy && m_start.hasResult);
    m_close->setText(busy ? tr("Stop") : tr("Close"));
    if (busy) {
        m_poll.start(200);
    } else {
        m_poll.stop();
    }
}

void WheelDesignDialog::reject()
{
    // While the search runs, Stop ends it with the best wheel so far.
    if (m_runner.isBusy()) {
        if (m_shared) {
            m_shared->stop = true;
        }
        return;
    }
    QDialog::reject();
}

} // namespace kw::app
