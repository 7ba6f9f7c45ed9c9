#include "app/maintenance/gamedialog.h"

#include "app/common/controlhelpers.h"
#include "app/common/coretext.h"
#include "app/common/messageboxes.h"
#include "app/maintenance/lotterysetdialog.h"
#include "core/maintenance/catalogueentry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kw::app {

namespace {

QSpinBox* countBox(const QString& name, int first, int last, QWidget* parent)
{
    auto* box = named(new QSpinBox(parent), name);
    box->setRange(first, last);
    return box;
}

/// A count and the ball count of its drum on one line: "5 of 1 to 69".
QHBoxLayout* drumRow(QSpinBox* count, QSpinBox* balls, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->addWidget(count);
    row->addWidget(new QLabel(QCoreApplication::translate("kw::app::GameDialog", "of 1 to"), parent));
    row->addWidget(balls);
    row->addStretch();
    return row;
}

} // namespace

GameDialog::GameDialog(QWidget* parent, Save save)
    : QDialog(parent), m_save(std::move(save)),
      m_shortName(named(new QLineEdit(this), QStringLiteral("shortNameEdit"))),
      m_name(named(new QLineEdit(this), QStringLiteral("gameNameEdit"))),
      m_country(named(new QComboBox(this), QStringLiteral("countryBox"))),
      m_mainCount(countBox(QStringLiteral("mainCountBox"), kMinMainCount, kMaxMainCount, this)),
      m_ballCount(
          countBox(QStringLiteral("ballCountBox"), minBallCount(kMinMainCount), kMaxDrumBallCount, this)),
      m_bonusCount(countBox(QStringLiteral("bonusCountBox"), 0, kMaxBonusCount, this)),
      m_secondCount(countBox(QStringLiteral("secondCountBox"), 0, kMaxSecondCount, this)),
      m_secondBallCount(countBox(QStringLiteral("secondBallCountBox"), 0, kMaxDrumBallCount, this))
{
    setObjectName(QStringLiteral("gameDialog"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_shortName->setMaxLength(int(maintenance::kLongestShortName));
    m_country->setEditable(true);
    m_country->addItems(LotterySetDialog::countries());

    auto* fields = new QFormLayout;
    fields->addRow(tr("Short name:"), m_shortName);
    fields->addRow(tr("Name:"), m_name);
    fields->addRow(tr("Country:"), m_country);
    fields->addRow(tr("Main numbers:"), drumRow(m_mainCount, m_ballCount, this));
    fields->addRow(tr("Bonus numbers:"), m_bonusCount);
    fields->addRow(tr("Second drum:"), drumRow(m_secondCount, m_secondBallCount, this));
    auto* hint = new QLabel(tr("Bonus numbers come from the drum of the main numbers; a second drum "
                               "has numbers of its own (Powerball: 5 of 1 to 69, a second drum of "
                               "1 of 1 to 26)."),
                            this);
    hint->setWordWrap(true);

    QPushButton* ok = namedButton(QStringLiteral("okButton"), tr("OK"), this);
    QPushButton* cancel = namedButton(QStringLiteral("cancelButton"), tr("Cancel"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &GameDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(hint);
    layout->addStretch();
    layout->addLayout(buttons);
}

int GameDialog::showNew()
{
    setWindowTitle(tr("Add Game"));
    m_shortName->setEnabled(true);
    Game game;
    game.ballCount = 49;
    showGame(game);
    return exec();
}

int GameDialog::showChange(const Game& game)
{
    setWindowTitle(tr("Edit Game"));
    // The short name names the game's draw table.
    m_shortName->setEnabled(false);
    showGame(game);
    return exec();
}

void GameDialog::showGame(const Game& game)
{
    m_shortName->setText(QString::fromStdString(game.shortName));
    m_name->setText(QString::fromStdString(game.displayName));
    m_country->setCurrentText(QString::fromStdString(game.country));
    m_mainCount->setValue(game.mainCount);
    m_ballCount->setValue(game.ballCount);
    m_bonusCount->setValue(game.bonusCount);
    m_secondCount->setValue(game.secondCount);
    m_secondBallCount->setValue(game.secondBallCount);
    m_shortName->isEnabled() ? m_shortName->setFocus() : m_name->setFocus();
}

Game GameDialog::enteredGame() const
{
    Game game;
    game.shortName = m_shortName->text().trimmed().toStdString();
    game.displayName = m_name->text().trimmed().toStdString();
    game.country = m_country->currentText().trimmed().toStdString();
    game.mainCount = m_mainCount->value();
    game.ballCount = m_ballCount->value();
    game.bonusCount = m_bonusCount->value();
    game.secondCount = m_secondCount->value();
    game.secondBallCount = m_secondBallCount->value();
    return game;
}

void GameDialog::accept()
{
    const Expected<Game> saved = m_save(enteredGame());
    if (!saved) {
        MessageBoxes::information(this, shownText(saved.failure()));
        return;
    }
    m_saved = *saved;
    QDialog::accept();
}

} // namespace kw::app
