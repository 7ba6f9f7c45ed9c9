#include "app/maintenance/downloaddialog.h"

#include "app/common/appcontext.h"
#include "app/common/coretext.h"
#include "app/common/jobrunner.h"
#include "app/common/messageboxes.h"
#include "app/maintenance/cancellablework.h"
#include "workspace/operations/lotteryset.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw::app {

namespace {

const char* const kIdle = QT_TRANSLATE_NOOP("kw::app::DownloadDialog", "Download");

} // namespace

DownloadDialog::DownloadDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_statusLabel(new QLabel(tr("Data download"), this)),
      m_bonusCountLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("TfrmDataDown"));
    setWindowTitle(tr("Data Download"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(314, 206);

    auto* host = new QComboBox(this);
    host->setObjectName(QStringLiteral("cmbDownHost"));
    host->addItem(tr("Host1"));
    host->setEditable(false);
    m_statusLabel->setObjectName(QStringLiteral("labStatus"));
    m_statusLabel->setAlignment(Qt::AlignCenter);
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_statusLabel->setMinimumHeight(40);
    m_bonusCountLabel->setObjectName(QStringLiteral("labBCount"));
    m_bonusCountLabel->hide();

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(ok, &QPushButton::clicked, this, &DownloadDialog::startDownload);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* hostRow = new QFormLayout;
    hostRow->addRow(tr("Host:"), host);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(hostRow);
    layout->addStretch();
    layout->addWidget(m_statusLabel);
    layout->addStretch();
    layout->addLayout(buttons);
}

DownloadDialog::~DownloadDialog()
{
    m_runner.reset();
}

bool DownloadDialog::isDownloading() const
{
    return m_runner && m_runner->isBusy();
}

void DownloadDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_drawsChanged = false;
}

void DownloadDialog::startDownload()
{
    workspace::Workspace& workspace = m_context.workspace();
    const Expected<Game> game = workspace::loadedGame(workspace);
    if (game) {
        m_bonusCountLabel->setText(QString::number(game->bonusCount));
    }
    const Expected<workspace::DrawDownload> download =
        game ? workspace::DrawDownload::prepare(workspace, {*game, QString(), m_tickInterval})
             : game.failure();
    if (!download) {
        MessageBoxes::error(this, shownText(download.failure()));
        return;
    }
    m_statusLabel->setText(tr("Downloading ..."));
    // Ending the runner stops its download, which then writes nothing more.
    m_runner = std::make_unique<JobRunner>();
    connect(m_runner.get(), &JobRunner::failed, this,
            [this](const QString& message) { showOutcome(Failure(message)); });
    m_runner->start(
        [this, download = *download](const filtration::ProgressCallback& progress) {
            return runCancellable(progress, [&](const std::function<bool(int)>& stillWanted) {
                return download.run([&](workspace::DownloadStep step) {
                    if (step == workspace::DownloadStep::Storing) {
                        QMetaObject::invokeMethod(
                            this, [this] { showStoring(); }, Qt::QueuedConnection);
                    }
                    return stillWanted(0);
                });
            });
        },
        [this](const Expected<workspace::FeedDownload>& result) { showOutcome(result); });
}

void DownloadDialog::showStoring()
{
    m_drawsChanged = true;
    m_statusLabel->setText(tr("Updating the database. Please wait."));
}

void DownloadDialog::showOutcome(const Expected<workspace::FeedDownload>& download)
{
    if (!download) {
        m_statusLabel->setText(tr(kIdle));
        MessageBoxes::error(this, shownText(download.failure()));
        return;
    }
    if (!download->answered) {
        giveUp(tr("Can't connect to the host. Please try later."));
        return;
    }
    m_drawsChanged = true;
    m_added += download->added;
    if (!download->completed) {
        m_statusLabel->setText(tr(kIdle));
        const int added = download->added;
        const QString kept = added == 0   ? tr("No draw was added.")
                             : added == 1 ? tr("The draw before it was added.")
                                          : tr("The %L1 draws before it were added.").arg(added);
        MessageBoxes::error(
            this, tr("The download stopped at %1. %2").arg(shownText(download->completed.failure()), kept));
        return;
    }
    m_statusLabel->setText(m_added == 0   ? tr("No new draws: the database is up to date.")
                           : m_added == 1 ? tr("Added 1 draw: the database is up to date.")
                                          : tr("Added %L1 draws: the database is up to date.").arg(m_added));
}

void DownloadDialog::giveUp(const QString& message)
{
    m_statusLabel->setText(tr(kIdle));
    MessageBoxes::information(this, message);
}

void DownloadDialog::done(int result)
{
    m_runner.reset();
    if (m_drawsChanged) {
        m_drawsChanged = false;
        emit closedAfterChange(m_added);
    }
    QDialog::done(result);
}

} // namespace kw::app
