#include "app/maintenance/officialupdatedialog.h"

#include "app/common/appcontext.h"
#include "app/common/coretext.h"
#include "app/maintenance/cancellablework.h"
#include "app/maintenance/drawimport.h"
#include "app/maintenance/officialimport.h"
#include "workspace/operations/officialupdate.h"
#include "workspace/text.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kw::app {

namespace {

QString lineOf(const std::string& name, const QString& what)
{
    return QCoreApplication::translate("kw::app::OfficialUpdateDialog", "%1: %2")
        .arg(workspace::qtext(name), what);
}

// What an update stored, with the gap it leaves; or why it stored nothing.
QString outcomeOf(const Expected<workspace::OfficialUpdate>& outcome)
{
    if (!outcome) {
        return shownText(outcome.failure());
    }
    const QString summary = shownText(outcome->summary());
    return outcome->gap ? QCoreApplication::translate("kw::app::OfficialUpdateDialog", "%1. %2")
                              .arg(summary, shownText(outcome->gap->warning()))
                        : summary;
}

} // namespace

OfficialUpdateDialog::OfficialUpdateDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_currentGame(new QRadioButton(this)),
      m_allGames(new QRadioButton(tr("All games with a source"), this)), m_progress(new QProgressBar(this)),
      m_summary(new QPlainTextEdit(this)), m_update(new QPushButton(tr("Update"), this)),
      m_fromFile(new QPushButton(tr("From a file..."), this)), m_stop(new QPushButton(tr("Stop"), this)),
      m_close(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("officialUpdateDialog"));
    setWindowTitle(tr("Update from Official Results"));
    resize(520, 320);

    m_currentGame->setObjectName(QStringLiteral("currentGameChoice"));
    m_allGames->setObjectName(QStringLiteral("allGamesChoice"));
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_summary->setObjectName(QStringLiteral("summaryText"));
    m_update->setObjectName(QStringLiteral("updateButton"));
    m_fromFile->setObjectName(QStringLiteral("fromFileButton"));
    m_fromFile->setToolTip(tr("Import a results file saved from the operator's site into %1")
                               .arg(QString::fromStdString(context.game().displayName)));
    m_fromFile->setEnabled(context.workspace().hasCurrentGame());
    m_stop->setObjectName(QStringLiteral("stopButton"));
    m_stop->setToolTip(tr("Ends the update, storing the draws read so far"));
    m_stop->setEnabled(false);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_summary->setReadOnly(true);
    m_summary->setPlaceholderText(
        tr("The draws the lottery operators have published and the database lacks are added."));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_update->setDefault(true);

    const Game& game = context.game();
    m_currentHasSource =
        context.workspace().hasCurrentGame() && workspace::hasOfficialSource(context.workspace(), game);
    const bool hasSource = m_currentHasSource;
    m_currentGame->setText(
        hasSource ? tr("The current game: %1").arg(QString::fromStdString(game.displayName))
                  : tr("The current game: %1 (no source)").arg(QString::fromStdString(game.displayName)));
    m_currentGame->setEnabled(hasSource);
    (hasSource ? m_currentGame : m_allGames)->setChecked(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_fromFile);
    buttons->addStretch();
    buttons->addWidget(m_update);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Fetch the results of:"), this));
    layout->addWidget(m_currentGame);
    layout->addWidget(m_allGames);
    layout->addWidget(m_progress);
    layout->addWidget(m_summary, 1);
    layout->addLayout(buttons);

    connect(m_update, &QPushButton::clicked, this, &OfficialUpdateDialog::startUpdate);
    connect(m_fromFile, &QPushButton::clicked, this, &OfficialUpdateDialog::importFromFile);
    connect(m_stop, &QPushButton::clicked, this, [this] {
        m_stopWanted->store(true);
        m_stop->setEnabled(false);
    });
    connect(m_close, &QPushButton::clicked, this, &OfficialUpdateDialog::reject);
    connect(&m_runner, &JobRunner::progress, m_progress, &QProgressBar::setValue);
    connect(&m_runner, &JobRunner::failed, this,
            [this](const QString& message) { finish({message}, false); });
}

QString OfficialUpdateDialog::summary() const
{
    return m_summary->toPlainText();
}

void OfficialUpdateDialog::startUpdate()
{
    if (m_runner.isBusy()) {
        return;
    }
    workspace::UpdateRequest request;
    if (m_currentGame->isChecked()) {
        request.game = m_context.game();
    }
    const Expected<workspace::SourcesUpdate> update =
        workspace::SourcesUpdate::prepare(m_context.workspace(), request);
    m_summary->clear();
    m_progress->setValue(0);
    if (!update) {
        finish({shownText(update.failure())}, false);
        return;
    }
    setBusy(true);
    m_stopWanted = std::make_shared<std::atomic<bool>>(false);
    m_runner.start(
        [update = *update, stop = m_stopWanted](const filtration::ProgressCallback& progress) {
            return runCancellable(progress, [&](const std::function<bool(int)>& stillWanted) {
                return update.run(stillWanted, stop.get());
            });
        },
        [this](const Expected<std::vector<workspace::GameUpdate>>& updates) { showOutcome(updates); });
}

void OfficialUpdateDialog::showOutcome(const Expected<std::vector<workspace::GameUpdate>>& updates)
{
    if (!updates) {
        finish({shownText(updates.failure())}, false);
        return;
    }
    // The games whose update could not be set up come first, named as the settings file names them.
    QStringList lines;
    for (const workspace::GameUpdate& update : *updates) {
        if (!update.game) {
            lines << lineOf(update.shortName, shownText(update.outcome.failure()));
        }
    }
    bool drawsAdded = false;
    QStringList unreached;
    for (const workspace::GameUpdate& update : *updates) {
        if (update.game) {
            drawsAdded = drawsAdded || (update.outcome && update.outcome->added > 0);
            lines << lineOf(update.game->displayName, outcomeOf(update.outcome));
            if (update.sourceFailed) {
                unreached << fileRouteFor(*update.game, update.sourceUrl);
            }
        }
    }
    finish(lines.isEmpty() ? QStringList{tr("No game has a source of official results.")} : lines,
           drawsAdded);
    if (!unreached.isEmpty()) {
        // The other way in, below what happened and at hand.
        m_summary->appendPlainText(unreached.join(QLatin1Char('\n')));
        m_fromFile->setFocus();
    }
}

QString OfficialUpdateDialog::fileRouteFor(const Game& game, const QString& sourceUrl) const
{
    const QString name = QString::fromStdString(game.displayName);
    const QString save = sourceUrl.isEmpty()
                             ? tr("Save the results file from the operator's site with a browser")
                             : tr("Open %1 in a browser and save the file").arg(sourceUrl);
    if (game.shortName == m_context.game().shortName) {
        return tr("%1, then choose From a file... to import it into %2.").arg(save, name);
    }
    return tr("%1, switch to %2 and choose From a file... to import it.").arg(save, name);
}

void OfficialUpdateDialog::importFromFile()
{
    if (m_runner.isBusy()) {
        return;
    }
    const int added = chooseAndImportOfficialResultsFile(m_context, this);
    if (added > 0) {
        finish({tr("%1: added %2 from a file")
                    .arg(QString::fromStdString(m_context.game().displayName), drawCountText(added))},
               true);
    }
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
    m_fromFile->setEnabled(!busy && m_context.workspace().hasCurrentGame());
    m_stop->setEnabled(busy);
    m_currentGame->setEnabled(!busy && m_currentHasSource);
    m_allGames->setEnabled(!busy);
    m_close->setText(busy ? tr("Cancel") : tr("Close"));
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
