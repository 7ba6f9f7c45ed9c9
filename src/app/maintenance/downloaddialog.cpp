#include "app/maintenance/downloaddialog.h"

#include "app/common/appcontext.h"
#include "app/common/messageboxes.h"
#include "app/maintenance/ownconnection.h"
#include "core/model/failure.h"
#include "data/drawstore.h"
#include "data/feedupdate.h"
#include "data/gamecatalog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw::app {

namespace {

const QString kIdle = QStringLiteral("Download");

} // namespace

DownloadDialog::DownloadDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_database(context.paths().lotteryDatabase()),
      m_statusLabel(new QLabel(QStringLiteral("Data download"), this)), m_bonusCountLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("TfrmDataDown"));
    setWindowTitle(QStringLiteral("Data Download"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(314, 206);

    auto* host = new QComboBox(this);
    host->setObjectName(QStringLiteral("cmbDownHost"));
    host->addItem(QStringLiteral("Host1"));
    host->setEditable(false);
    m_statusLabel->setObjectName(QStringLiteral("labStatus"));
    m_statusLabel->setAlignment(Qt::AlignCenter);
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_statusLabel->setMinimumHeight(40);
    m_bonusCountLabel->setObjectName(QStringLiteral("labBCount"));
    m_bonusCountLabel->hide();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(ok, &QPushButton::clicked, this, &DownloadDialog::cmdOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* hostRow = new QFormLayout;
    hostRow->addRow(QStringLiteral("Host:"), host);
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

    connect(&m_client, &data::FeedClient::replied, this, &DownloadDialog::updateDatabase);
    const auto cannotConnect = [this] {
        giveUp(QStringLiteral("Can't connect to the host. Please try later."));
    };
    connect(&m_client, &data::FeedClient::timedOut, this, cannotConnect);
    connect(&m_client, &data::FeedClient::unreachable, this, cannotConnect);
    connect(&m_client, &data::FeedClient::refused, this, &DownloadDialog::giveUp);
}

void DownloadDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_drawsChanged = false;
}

void DownloadDialog::cmdOKClick()
{
    if (!openOwnConnection(m_database, this)) {
        return;
    }
    const QString shortName = QString::fromStdString(m_context.game().shortName);
    QUrl url;
    try {
        const auto game = data::GameCatalog(m_database).findByShortName(shortName);
        if (!game) {
            throw Failure(QStringLiteral("No game is loaded."));
        }
        m_game = *game;
        m_bonusCountLabel->setText(QString::number(m_game.bonusCount));
        const QString newest = data::DrawStore(m_database, m_game).newestDate();
        url = data::FeedClient::requestUrl(m_context.workspace().settings().downloadBaseUrl(), newest,
                                           shortName);
    } catch (const Failure& error) {
        MessageBoxes::error(this, QString::fromStdString(error.message()));
        return;
    }
    m_statusLabel->setText(QStringLiteral("Downloading ..."));
    m_client.start(url);
}

void DownloadDialog::updateDatabase(const QByteArray& reply)
{
    // A feed reply changes the draws as far as the main window is concerned, even one without draws.
    m_drawsChanged = true;
    m_statusLabel->setText(QStringLiteral("Updating the database. Please wait."));
    try {
        data::DrawStore store(m_database, m_game);
        const data::FeedUpdate update = data::addFeedDraws(reply, store);
        m_added += update.added;
        if (!update.error.isEmpty()) {
            m_statusLabel->setText(kIdle);
            const QString kept = update.added == 0 ? QStringLiteral("No draw was added.")
                                 : update.added == 1
                                     ? QStringLiteral("The draw before it was added.")
                                     : QStringLiteral("The %1 draws before it were added.").arg(update.added);
            MessageBoxes::error(this,
                                QStringLiteral("The download stopped at %1. %2").arg(update.error, kept));
            return;
        }
    } catch (const Failure& error) {
        m_statusLabel->setText(kIdle);
        MessageBoxes::error(this, QString::fromStdString(error.message()));
        return;
    }
    m_statusLabel->setText(QStringLiteral("Update database successfully."));
}

void DownloadDialog::giveUp(const QString& message)
{
    m_statusLabel->setText(kIdle);
    MessageBoxes::information(this, message);
}

void DownloadDialog::done(int result)
{
    m_client.stop();
    if (m_drawsChanged) {
        m_drawsChanged = false;
        emit closedAfterChange(m_added);
    }
    QDialog::done(result);
}

} // namespace kw::app
