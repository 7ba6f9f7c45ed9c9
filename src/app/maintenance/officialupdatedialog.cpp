#include "app/maintenance/officialupdatedialog.h"

#include "app/common/appcontext.h"
#include "core/model/failure.h"
#include "data/drawstore.h"
#include "data/officialdownload.h"
#include "workspace/operations/officialupdate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kw::app {

namespace {

QString lineOf(const Game& game, const std::string& what)
{
    return QStringLiteral("%1: %2").arg(QString::fromStdString(game.displayName),
                                        QString::fromStdString(what));
}

} // namespace

OfficialUpdateDialog::OfficialUpdateDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_currentGame(new QRadioButton(this)),
      m_allGames(new QRadioButton(QStringLiteral("All games with a source"), this)),
      m_progress(new QProgressBar(this)), m_summary(new QPlainTextEdit(this)),
      m_update(new QPushButton(QStringLiteral("Update"), this)),
      m_close(new QPushButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("officialUpdateDialog"));
    setWindowTitle(QStringLiteral("Update from Official Results"));
    resize(520, 320);

    m_currentGame->setObjectName(QStringLiteral("currentGameChoice"));
    m_allGames->setObjectName(QStringLiteral("allGamesChoice"));
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_summary->setObjectName(QStringLiteral("summaryText"));
    m_update->setObjectName(QStringLiteral("updateButton"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_summary->setReadOnly(true);
    m_summary->setPlaceholderText(
        QStringLiteral("The draws the lottery operators have published and the database lacks are added."));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_update->setDefault(true);

    const Game& game = context.game();
    try {
        m_currentHasSource =
            context.workspace().hasCurrentGame() &&
            data::officialSource(context.workspace().settings(), QString::fromStdString(game.shortName));
    } catch (const Failure&) {
        m_currentHasSource = true; // the update says what is wrong with it
    }
    const bool hasSource = m_currentHasSource;
    m_currentGame->setText(
        hasSource ? QStringLiteral("The current game: %1").arg(QString::fromStdString(game.displayName))
                  : QStringLiteral("The current game: %1 (no source)")
                        .arg(QString::fromStdString(game.displayName)));
    m_currentGame->setEnabled(hasSource);
    (hasSource ? m_currentGame : m_allGames)->setChecked(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_update);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Fetch the results of:"), this));
    layout->addWidget(m_currentGame);
    layout->addWidget(m_allGames);
    layout->addWidget(m_progress);
    layout->addWidget(m_summary, 1);
    layout->addLayout(buttons);

    connect(m_update, &QPushButton::clicked, this, &OfficialUpdateDialog::startUpdate);
    connect(m_close, &QPushButton::clicked, this, &OfficialUpdateDialog::reject);
    connect(&m_runner, &JobRunner::progress, m_progress, &QProgressBar::setValue);
    connect(&m_runner, &JobRunner::failed, this,
            [this](const QString& message) { finish({message}, false); });
}

QString OfficialUpdateDialog::summary() const
{
    return m_summary->toPlainText();
}

std::vector<OfficialUpdateDialog::Job> OfficialUpdateDialog::chosenJobs(QStringList& lines)
{
    workspace::Workspace& workspace = m_context.workspace();
    QStringList names;
    if (m_currentGame->isChecked()) {
        names << QString::fromStdString(m_context.game().shortName);
    } else {
        for (const QString& name : data::gamesWithSources(workspace.settings())) {
            if (workspace.findGame(name)) {
                names << name;
            }
        }
    }
    std::vector<Job> jobs;
    for (const QString& name : names) {
        try {
            const Game game = workspace.game(name);
            if (const auto source = workspace::sourceOf(workspace, game)) {
                jobs.push_back({game, *source, workspace.drawStore(game).newestDate()});
            }
        } catch (const Failure& error) {
            lines << QStringLiteral("%1: %2").arg(name, QString::fromStdString(error.message()));
        }
    }
    return jobs;
}

void OfficialUpdateDialog::startUpdate()
{
    if (m_runner.isBusy()) {
        return;
    }
    QStringList lines;
    std::vector<Job> jobs = chosenJobs(lines);
    m_summary->clear();
    m_progress->setValue(0);
    setBusy(true);
    // The sites are asked on the worker thread; the draws are stored here, on the database's thread.
    m_runner.start(
        [jobs](const filtration::ProgressCallback& progress) {
            std::vector<maintenance::OfficialReading> readings;
            const int count = int(jobs.size());
            for (int i = 0; i < count; ++i) {
                bool cancelled = false;
                const data::DownloadProgress told = [&](int percent) {
                    try {
                        progress((i * 100 + percent) * filtration::kLastWorkPercent / (count * 100));
                        return true;
                    } catch (...) {
                        cancelled = true;
                        return false;
                    }
                };
                const Job& job = jobs[std::size_t(i)];
                readings.push_back(
                    data::downloadOfficialResults(job.source, job.game, job.newestStored, {}, told));
                if (cancelled) {
                    progress(0); // ends the job as cancelled
                }
            }
            return readings;
        },
        [this, jobs, lines](std::vector<maintenance::OfficialReading> readings) {
            store(jobs, readings, lines);
        });
}

void OfficialUpdateDialog::store(const std::vector<Job>& jobs,
                                 const std::vector<maintenance::OfficialReading>& readings, QStringList lines)
{
    bool drawsAdded = false;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        try {
            const workspace::OfficialUpdate update =
                workspace::storeOfficialDraws(m_context.workspace(), jobs[i].game, readings[i]);
            drawsAdded = drawsAdded || update.added > 0;
            lines << lineOf(jobs[i].game, update.summary());
        } catch (const Failure& error) {
            lines << lineOf(jobs[i].game, QString::fromStdString(error.message()).toStdString());
        }
    }
    finish(lines.isEmpty() ? QStringList{QStringLiteral("No game has a source of official results.")} : lines,
           drawsAdded);
}

void OfficialUpdateDialog::finish(const QStringList& lines, bool drawsAdded)
{
    setBusy(false);
    m_progress->setValue(100);
    m_summary->setPlainText(lines.join(QLatin1Char('\n')));
    emit updated(lines.join(QStringLiteral("; ")), drawsAdded);
}

void OfficialUpdateDialog::setBusy(bool busy)
{
    m_update->setEnabled(!busy);
    m_currentGame->setEnabled(!busy && m_currentHasSource);
    m_allGames->setEnabled(!busy);
    m_close->setText(busy ? QStringLiteral("Cancel") : QStringLiteral("Close"));
}

void OfficialUpdateDialog::reject()
{
    // While the sites are asked, Cancel stops the update; nothing is stored then.
    if (m_runner.isBusy()) {
        m_runner.cancel();
        return;
    }
    QDialog::reject();
}

} // namespace kw::app
