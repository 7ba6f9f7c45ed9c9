#include "app/maintenance/lotterysetdialog.h"

#include "app/common/appcontext.h"
#include "app/common/controlhelpers.h"
#include "app/common/coretext.h"
#include "app/common/messageboxes.h"
#include "app/maintenance/gamedialog.h"
#include "workspace/operations/lotteryset.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kw::app {

namespace {

enum Column { kCountry, kLotteryName, kBalls, kDrawCount, kNewestDraw };

/// What the list shows of a game's shape: the ball count of a six-number game of up to 60 numbers, as
/// it always has, the shape in short for every other ("5/69 + 1/26").
QString shapeColumnText(const Game& game)
{
    const GameShape shape = game.shape();
    return shape.isPickSix() ? QString::number(game.ballCount)
                             : QString::fromStdString(shortShapeText(shape));
}

/// The shape in words, for the row's tooltip.
QString shapeWords(const Game& game)
{
    const GameShape shape = game.shape();
    const auto text = [](const char* english) {
        return QCoreApplication::translate("kw::app::LotterySetDialog", english);
    };
    QString words = text(QT_TRANSLATE_NOOP("kw::app::LotterySetDialog", "%1 numbers of 1 to %2"))
                        .arg(shape.mainCount)
                        .arg(shape.ballCount);
    if (shape.bonusCount == 1) {
        words += text(QT_TRANSLATE_NOOP("kw::app::LotterySetDialog", ", 1 bonus number from the same drum"));
    } else if (shape.bonusCount > 1) {
        words += text(QT_TRANSLATE_NOOP("kw::app::LotterySetDialog", ", %1 bonus numbers from the same drum"))
                     .arg(shape.bonusCount);
    }
    if (shape.hasSecondDrum()) {
        words += text(QT_TRANSLATE_NOOP("kw::app::LotterySetDialog", ", %1 of a second drum of 1 to %2"))
                     .arg(shape.secondCount)
                     .arg(shape.secondBallCount);
    }
    return words;
}

} // namespace

const QStringList& LotterySetDialog::countries()
{
    static const QStringList names = {
        QStringLiteral("United States"),
        QStringLiteral("United Kingdom"),
        QStringLiteral("Australia"),
        QStringLiteral("Austria"),
        QStringLiteral("Belgium"),
        QStringLiteral("Brazil"),
        QStringLiteral("Canada"),
        QStringLiteral("China"),
        QStringLiteral("Croatia"),
        QStringLiteral("Finland"),
        QStringLiteral("France"),
        QStringLiteral("Germany"),
        QStringLiteral("Greece"),
        QStringLiteral("Ireland"),
        QStringLiteral("Malaysia"),
        QStringLiteral("Mexico"),
        QStringLiteral("New Zealand"),
        QStringLiteral("Norway"),
        QStringLiteral("Philippines"),
        QStringLiteral("Singapore"),
        QStringLiteral("South Africa"),
        QStringLiteral("Sweden"),
        QStringLiteral("Switzerland"),
        QStringLiteral("TurKey"),
        QString(),
    };
    return names;
}

LotterySetDialog::LotterySetDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_gameList(new QTreeWidget(this)),
      m_lotteryNameLabel(new QLabel(this)), m_countryCombo(new QComboBox(this))
{
    setObjectName(QStringLiteral("TfrmSelect"));
    setWindowTitle(tr("Lottery Set"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(411, 306);
    resize(620, 360);

    m_gameList->setObjectName(QStringLiteral("List1"));
    m_gameList->setColumnCount(5);
    m_gameList->setHeaderLabels(
        {tr("Country"), tr("Lottery Name"), tr("Balls"), tr("Draws"), tr("Newest Draw")});
    m_gameList->header()->setSectionsClickable(false);
    m_gameList->header()->setSectionsMovable(false);
    for (const int column : {kBalls, kDrawCount}) {
        m_gameList->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    }
    m_gameList->setRootIsDecorated(false);
    m_gameList->setUniformRowHeights(true);
    m_gameList->setItemsExpandable(false);
    m_gameList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gameList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gameList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The selected row stays marked while the country list has the focus.
    QPalette palette = m_gameList->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    m_gameList->setPalette(palette);
    m_gameList->viewport()->installEventFilter(this);
    m_gameList->installEventFilter(this);

    m_lotteryNameLabel->setObjectName(QStringLiteral("labName"));
    QFont bold = m_lotteryNameLabel->font();
    bold.setBold(true);
    m_lotteryNameLabel->setFont(bold);

    m_countryCombo->setObjectName(QStringLiteral("cmbCountry"));
    m_countryCombo->setEditable(false);
    m_countryCombo->addItems(countries());
    m_countryCombo->setCurrentIndex(0);
    m_countryCombo->setMaxVisibleItems(12);
    connect(m_countryCombo, &QComboBox::currentIndexChanged, this, &LotterySetDialog::showFirstGameOf);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(ok, &QPushButton::clicked, this, &LotterySetDialog::switchToCheckedGame);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* add = namedButton(QStringLiteral("addGameButton"), tr("Add Game..."), this);
    QPushButton* edit = namedButton(QStringLiteral("editGameButton"), tr("Edit Game..."), this);
    connect(add, &QPushButton::clicked, this, &LotterySetDialog::addGame);
    connect(edit, &QPushButton::clicked, this, &LotterySetDialog::editSelectedGame);

    auto* choice = new QGridLayout;
    choice->addWidget(new QLabel(tr("Country:"), this), 0, 0);
    choice->addWidget(m_countryCombo, 0, 1);
    choice->addWidget(new QLabel(tr("Lottery:"), this), 1, 0);
    choice->addWidget(m_lotteryNameLabel, 1, 1);
    choice->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(edit);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_gameList, 1);
    layout->addLayout(choice);
    layout->addLayout(buttons);
}

void LotterySetDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fillList();
}

void LotterySetDialog::fillList()
{
    m_gameList->clear();
    m_lotteryNameLabel->clear();
    m_games.clear();
    const Expected<std::vector<workspace::GameHistory>> games =
        workspace::offeredGameHistories(m_context.workspace());
    if (!games) {
        MessageBoxes::error(this, shownText(games.failure()));
        return;
    }
    m_games = *games;
    addMissingCountries(m_games);
    const std::string& current = m_context.game().shortName;
    for (const workspace::GameHistory& history : m_games) {
        const Game& game = history.game;
        const bool hasDraws = history.drawCount > 0;
        auto* row = new QTreeWidgetItem(
            m_gameList,
            {QString::fromStdString(game.country), QString::fromStdString(game.displayName),
             shapeColumnText(game), QLocale().toString(history.drawCount),
             hasDraws ? QString::fromStdString(history.newestDate) : tr("no draws yet: import or update")});
        row->setTextAlignment(kBalls, Qt::AlignCenter);
        row->setTextAlignment(kDrawCount, Qt::AlignRight | Qt::AlignVCenter);
        row->setToolTip(kLotteryName, shapeWords(game));
        row->setToolTip(kBalls, shapeWords(game));
        if (!hasDraws) {
            row->setForeground(kNewestDraw, palette().color(QPalette::Disabled, QPalette::Text));
        }
        // Checked by this dialog's own rule, never by the check box itself.
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        row->setCheckState(kCountry, Qt::Unchecked);
        if (game.shortName == current) {
            check(row);
        }
    }
    // Every name whole: the columns take the width of their longest text.
    for (int column = 0; column < m_gameList->columnCount(); ++column) {
        m_gameList->resizeColumnToContents(column);
    }
}

void LotterySetDialog::addMissingCountries(const std::vector<workspace::GameHistory>& games)
{
    // The chosen game's country always has its place in the list, before the empty last item.
    for (const workspace::GameHistory& history : games) {
        const QString country = QString::fromStdString(history.game.country);
        if (!country.isEmpty() && m_countryCombo->findText(country) < 0) {
            const QSignalBlocker quiet(m_countryCombo);
            m_countryCombo->insertItem(m_countryCombo->count() - 1, country);
        }
    }
}

void LotterySetDialog::check(QTreeWidgetItem* row)
{
    for (int i = 0; i < m_gameList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* other = m_gameList->topLevelItem(i);
        other->setCheckState(kCountry, other == row ? Qt::Checked : Qt::Unchecked);
    }
    m_gameList->setCurrentItem(row);
    m_lotteryNameLabel->setText(row->text(kLotteryName));
    // The country list follows the chosen game, without moving the list to that country's first game.
    if (const int country = m_countryCombo->findText(row->text(kCountry)); country >= 0) {
        const QSignalBlocker quiet(m_countryCombo);
        m_countryCombo->setCurrentIndex(country);
    }
}

bool LotterySetDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_gameList->viewport() && event->type() == QEvent::MouseButtonPress) {
        checkRowAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    // The space bar checks the focused row, so that the list also works without a mouse.
    if (watched == m_gameList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && m_gameList->currentItem()) {
        check(m_gameList->currentItem());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void LotterySetDialog::checkRowAt(const QPoint& position)
{
    // A press below the last row finds no row and changes nothing.
    if (QTreeWidgetItem* row = m_gameList->itemAt(position)) {
        check(row);
    }
}

void LotterySetDialog::showFirstGameOf(int countryIndex)
{
    const QString country = m_countryCombo->itemText(countryIndex);
    if (country.isEmpty()) {
        return;
    }
    for (int i = 0; i < m_gameList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_gameList->topLevelItem(i);
        if (row->text(kCountry) == country) {
            m_gameList->setCurrentItem(row);
            m_gameList->setFocus();
            m_gameList->scrollToItem(row);
            return;
        }
    }
}

void LotterySetDialog::switchToCheckedGame()
{
    QTreeWidgetItem* checked = nullptr;
    for (int i = 0; i < m_gameList->topLevelItemCount() && !checked; ++i) {
        if (m_gameList->topLevelItem(i)->checkState(kCountry) == Qt::Checked) {
            checked = m_gameList->topLevelItem(i);
        }
    }
    if (!checked) {
        return;
    }
    const Expected<Game> game =
        workspace::switchToGame(m_context.workspace(), checked->text(kLotteryName).toStdString());
    if (!game) {
        MessageBoxes::error(this, shownText(game.failure()));
        return;
    }
    emit gameSwitched();
    accept();
}

void LotterySetDialog::addGame()
{
    GameDialog dialog(this,
                      [this](const Game& game) { return workspace::addGame(m_context.workspace(), game); });
    if (dialog.showNew() == QDialog::Accepted) {
        showAndCheck(dialog.saved());
    }
}

void LotterySetDialog::editSelectedGame()
{
    const int index = m_gameList->indexOfTopLevelItem(m_gameList->currentItem());
    if (index < 0 || index >= int(m_games.size())) {
        return;
    }
    GameDialog dialog(
        this, [this](const Game& game) { return workspace::changeGame(m_context.workspace(), game); });
    if (dialog.showChange(m_games[std::size_t(index)].game) != QDialog::Accepted) {
        return;
    }
    if (dialog.saved().shortName == m_context.game().shortName) {
        emit gameSwitched(); // the game on show has another name, country or shape
    }
    showAndCheck(dialog.saved());
}

void LotterySetDialog::showAndCheck(const Game& game)
{
    fillList();
    for (std::size_t i = 0; i < m_games.size(); ++i) {
        if (m_games[i].game.shortName == game.shortName) {
            check(m_gameList->topLevelItem(int(i)));
        }
    }
}

} // namespace kw::app
