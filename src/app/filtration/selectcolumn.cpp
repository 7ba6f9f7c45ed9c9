#include "app/filtration/selectcolumn.h"

#include "app/common/controlhelpers.h"
#include "app/common/coretext.h"
#include "app/common/filedialogs.h"
#include "app/common/messageboxes.h"
#include "app/common/userfiles.h"
#include "app/filtration/arrowspinbox.h"
#include "app/filtration/goldennumberdialog.h"
#include "app/filtration/numberpoolview.h"
#include "app/filtration/valuekeyfilter.h"
#include "core/filtration/selection/randompool.h"
#include "core/filtration/selection/selectionfile.h"
#include "core/filtration/wheels/wheeltable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kw::app {

namespace {

// The pool's panels start this far below the top of the pool area; the count label follows the last row.
constexpr int kPanelsTop = 72;
constexpr int kCountLabelOffset = 96;
constexpr int kCountLabelHeight = 18;
// In the closer layout of a larger drum or of two: the caption or the drums' tabs right under the
// title, the panels under them and the count label under the last row.
constexpr int kCloseCaptionTop = 26;
constexpr int kClosePanelsTop = 50;
constexpr int kUnderPanelsHeight = 24;

const NumberPanel::Look kPoolLook{QColor(255, 0, 0), QColor(224, 224, 224), QColor(128, 128, 128),
                                  QColor(218, 215, 208)};

} // namespace

SelectColumn::SelectColumn(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnS1"));
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(new QLabel(tr("Select Mode:"), this));
    m_modeLabel = named(new QLabel(shownText(filtration::modeCaptionText(m_mode)), this), "labSType");
    modeRow->addWidget(m_modeLabel);
    modeRow->addStretch();
    QPushButton* selectButton = namedButton("cmdSelect", tr("Select >>"), this);
    auto* actions = new QHBoxLayout;
    actions->addWidget(buildOperationList());
    actions->addWidget(selectButton, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(buildPoolArea());
    layout->addWidget(buildModePages());
    layout->addLayout(modeRow);
    layout->addLayout(actions);
    layout->addStretch();

    connect(selectButton, &QPushButton::clicked, this, &SelectColumn::selectRequested);
    // Made last, so that a search by name meets the pool's panels before the dialog's.
    m_goldenDialog = new GoldenNumberDialog(this);
}

QWidget* SelectColumn::buildPoolArea()
{
    m_poolArea = new QWidget(this);
    m_poolArea->setObjectName(QStringLiteral("pnSPool"));
    m_pool = new NumberPoolView(kPoolLook, m_poolArea);
    m_secondPool = named(new NumberPoolView(kPoolLook, m_poolArea, QStringLiteral("secondNumber")),
                         QStringLiteral("secondPool"));
    m_secondPool->hide();

    auto* title = new QLabel(tr("1) Select"), m_poolArea);
    title->move(0, 4);
    m_allButton = namedButton("cmdSRedAll", tr("All"), m_poolArea);
    m_noneButton = namedButton("cmdSRedReset", tr("None"), m_poolArea);
    m_poolCaption = new QLabel(tr("[ Number Select ]"), m_poolArea);
    m_selectedCountLabel = named(new QLabel(tr("Selected Count: %1").arg(0), m_poolArea), "labSRCount");

    m_drumTabs = named(new QTabBar(m_poolArea), QStringLiteral("poolDrumTabs"));
    m_drumTabs->addTab(tr("Main Numbers"));
    m_drumTabs->addTab(tr("Second Drum"));
    m_drumTabs->setDrawBase(false);
    m_drumTabs->setExpanding(false);
    m_drumTabs->hide();
    m_secondCountLabel =
        named(new QLabel(tr("Selected Count: %1").arg(0), m_poolArea), QStringLiteral("secondSelectedCount"));
    m_secondCountLabel->hide();
    m_secondModeCombo = named(new QComboBox(m_poolArea), QStringLiteral("secondDrumMode"));
    // The picks of the second pool go onto the tickets as the player chooses; in turn unless told.
    m_secondModeCombo->addItem(tr("Every pick"), int(filtration::SecondDrumMode::Every));
    m_secondModeCombo->addItem(tr("Picks in turn"), int(filtration::SecondDrumMode::Cycle));
    m_secondModeCombo->addItem(tr("A random pick"), int(filtration::SecondDrumMode::Random));
    m_secondModeCombo->setCurrentIndex(1);
    m_secondModeCombo->setToolTip(
        tr("How the second drum's numbers go onto the tickets: every pick of the second pool "
           "with each combination, the picks in turn, or a random pick for each combination"));
    m_secondModeCombo->hide();

    connect(m_pool, &NumberPoolView::toggled, this, &SelectColumn::countSelected);
    connect(m_secondPool, &NumberPoolView::toggled, this, &SelectColumn::countSecondSelected);
    connect(m_allButton, &QPushButton::clicked, this, &SelectColumn::selectAll);
    connect(m_noneButton, &QPushButton::clicked, this, &SelectColumn::selectNone);
    connect(m_drumTabs, &QTabBar::currentChanged, this, [this](int drum) {
        const bool second = drum == 1;
        m_pool->setVisible(!second);
        m_selectedCountLabel->setVisible(!second);
        m_secondPool->setVisible(second);
        m_secondCountLabel->setVisible(second);
        m_secondModeCombo->setVisible(second);
    });
    layOutPool(GameShape{});
    return m_poolArea;
}

void SelectColumn::layOutPool(const GameShape& shape)
{
    const bool twoDrums = shape.hasSecondDrum();
    const bool asAlways = !twoDrums && shape.ballCount <= 60;
    m_pool->setBallCount(shape.ballCount);
    m_secondPool->setBallCount(twoDrums ? shape.secondBallCount : 0);
    const int width = std::max(m_pool->width(), twoDrums ? m_secondPool->width() : 0);
    m_allButton->setGeometry(width - 104, 0, 50, 24);
    m_noneButton->setGeometry(width - 50, 0, 50, 24);
    m_drumTabs->setCurrentIndex(0);
    m_drumTabs->setVisible(twoDrums);
    m_poolCaption->setVisible(!twoDrums);
    if (asAlways) {
        m_poolCaption->move(0, kPanelsTop - 22);
        m_pool->move(0, kPanelsTop);
        m_selectedCountLabel->setGeometry(
            0, (std::max(shape.ballCount, 1) - 1) / 10 * NumberPanel::kPitch + kCountLabelOffset, width,
            kCountLabelHeight);
        // Room for six rows of panels and the count label under the last of them.
        m_poolArea->setFixedSize(width + 4, 5 * NumberPanel::kPitch + kCountLabelOffset + kCountLabelHeight);
        return;
    }
    m_poolCaption->move(0, kCloseCaptionTop);
    m_drumTabs->setGeometry(0, kCloseCaptionTop, width, kClosePanelsTop - kCloseCaptionTop);
    m_pool->move(0, kClosePanelsTop);
    m_secondPool->move(0, kClosePanelsTop);
    const int mainUnder = kClosePanelsTop + m_pool->rowsHeight() + 2;
    m_selectedCountLabel->setGeometry(0, mainUnder, width, kCountLabelHeight);
    const int secondUnder = kClosePanelsTop + m_secondPool->rowsHeight() + 2;
    m_secondCountLabel->setGeometry(0, secondUnder + 3, width / 2, kCountLabelHeight);
    m_secondModeCombo->setGeometry(width / 2, secondUnder, width - width / 2, kUnderPanelsHeight);
    const int bottom =
        std::max(mainUnder + kCountLabelHeight, twoDrums ? secondUnder + kUnderPanelsHeight : 0);
    m_poolArea->setFixedSize(width + 4, bottom);
}

NumberPoolView* SelectColumn::shownPool() const
{
    return m_drumTabs->isVisible() && m_drumTabs->currentIndex() == 1 ? m_secondPool : m_pool;
}

QToolButton* SelectColumn::buildOperationList()
{
    auto* list = named(new QToolButton(this), "cmdS1Operation");
    list->setText(tr("Operation List"));
    list->setPopupMode(QToolButton::InstantPopup);
    auto* menu = named(new QMenu(list), "pMnuS1");
    const auto add = [this, menu](const char* name, const QString& text, void (SelectColumn::*handler)()) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    add("pMnuS1Clear", tr("Reset Select Option (&R)"), &SelectColumn::clearPool);
    add("pMnuS1SaveFlt", tr("Save Select Option (&S)"), &SelectColumn::saveSelection);
    add("pMnuS1OpenFlt", tr("Open Select Option (&O)"), &SelectColumn::openSelection);
    list->setMenu(menu);
    return list;
}

QTabWidget* SelectColumn::buildModePages()
{
    m_modePages = named(new QTabWidget(this), "pgeS1");

    auto* page1 = named(new QWidget(m_modePages), "pnS11");
    m_allModeButton = named(new QRadioButton(tr("All"), page1), "rdoSQZH");
    m_goldenModeButton = named(new QRadioButton(tr("Golden Num"), page1), "rdoSFZDJ");
    m_goldenConditionEdit = named(new QLineEdit(page1), "txtSFZDJ");
    m_goldenConditionEdit->setReadOnly(true);
    m_goldenConditionEdit->installEventFilter(new ValueKeyFilter(m_goldenConditionEdit));
    // Plainly read-only, on the window's own colour: a click, Enter or the space bar opens the
    // dialog that edits it, as Set does.
    m_goldenConditionEdit->setPlaceholderText(tr("No group yet"));
    m_goldenConditionEdit->setToolTip(tr("The groups of golden numbers that Select >> keeps "
                                         "combinations of; Set, or a click here, chooses them"));
    QPalette readOnly = m_goldenConditionEdit->palette();
    readOnly.setColor(QPalette::Base, readOnly.color(QPalette::Window));
    m_goldenConditionEdit->setPalette(readOnly);
    m_goldenConditionEdit->installEventFilter(this);
    QPushButton* goldenSetButton = namedButton("cmdSFZDJ", tr("Set"), page1);
    m_randomModeButton = named(new QRadioButton(tr("Random"), page1), "rdoSRandom");
    m_randomCountSpin = named<QSpinBox>(new ArrowSpinBox(7, 30, 12, page1), "txtSRandom");
    QPushButton* randomMakeButton = namedButton("cmdSRandom", tr("Make"), page1);
    m_allModeButton->setChecked(true);
    auto* grid1 = new QGridLayout(page1);
    grid1->setContentsMargins(6, 4, 6, 4);
    grid1->setVerticalSpacing(2);
    grid1->addWidget(m_allModeButton, 0, 0, 1, 3);
    grid1->addWidget(m_goldenModeButton, 1, 0, 1, 3);
    grid1->addWidget(m_goldenConditionEdit, 2, 0, 1, 2);
    grid1->addWidget(goldenSetButton, 2, 2);
    grid1->addWidget(m_randomModeButton, 3, 0, 1, 3);
    grid1->addWidget(new QLabel(tr("Num Count:"), page1), 4, 0);
    grid1->addWidget(m_randomCountSpin, 4, 1);
    grid1->addWidget(randomMakeButton, 4, 2);

    auto* page2 = named(new QWidget(m_modePages), "pnS12");
    m_randomDrawsModeButton = named(new QRadioButton(tr("Random Draws"), page2), "rdoSRandom2");
    m_randomDrawCountSpin = named(new QSpinBox(page2), "txtSRandom2");
    m_randomDrawCountSpin->setRange(1, 200);
    m_randomDrawCountSpin->setValue(20);
    m_inResultsCheck = named(new QCheckBox(tr("In Results"), page2), "chkSJG");
    m_inResultsCheck->setEnabled(false);
    m_wheelModeButton = named(new QRadioButton(tr("Wheel"), page2), "rdoSXZJZ");
    m_wheelTypeCombo = named(new QComboBox(page2), "cmbSXZJZ");
    for (const filtration::WheelType& type : filtration::wheelTypesOf(6)) {
        m_wheelTypeCombo->addItem(shownText(type.captionText()));
    }
    auto* grid2 = new QGridLayout(page2);
    grid2->setContentsMargins(6, 4, 6, 4);
    grid2->setVerticalSpacing(2);
    grid2->addWidget(m_randomDrawsModeButton, 0, 0, 1, 2);
    grid2->addWidget(m_randomDrawCountSpin, 1, 0);
    grid2->addWidget(m_inResultsCheck, 1, 1);
    grid2->addWidget(m_wheelModeButton, 2, 0, 1, 2);
    grid2->addWidget(m_wheelTypeCombo, 3, 0);
    QPushButton* designButton = namedButton("designWheelButton", tr("Design Wheel..."), page2);
    designButton->setToolTip(tr("A wheel of its own for the pool: with key numbers, only for the "
                                "draws the filters keep, or repairing the tickets on show"));
    grid2->addWidget(designButton, 3, 1);
    grid2->addWidget(new QLabel(tr("With a wheel, we suggest"), page2), 4, 0, 1, 2);
    grid2->addWidget(new QLabel(tr("using no other filters."), page2), 5, 0, 1, 2);

    m_modePages->addTab(page1, tr("Select1"));
    m_modePages->addTab(page2, tr("Select2"));

    // The mode follows the radio buttons whenever one becomes checked, by the user or by code.
    using filtration::SelectionMode;
    const auto onChecked = [this](QRadioButton* radio, SelectionMode mode, int page) {
        m_modeRadios.emplace(page, radio);
        connect(radio, &QRadioButton::toggled, this, [this, mode, page](bool checked) {
            if (checked) {
                setMode(mode, page);
            }
        });
    };
    onChecked(m_allModeButton, SelectionMode::All, 1);
    onChecked(m_goldenModeButton, SelectionMode::GoldenNum, 1);
    onChecked(m_randomModeButton, SelectionMode::Random, 1);
    onChecked(m_randomDrawsModeButton, SelectionMode::RandomDraws, 2);
    onChecked(m_wheelModeButton, SelectionMode::Wheel, 2);
    connect(m_randomDrawsModeButton, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            m_inResultsCheck->setEnabled(true);
        }
    });
    connect(goldenSetButton, &QPushButton::clicked, this, &SelectColumn::editGoldenCondition);
    connect(randomMakeButton, &QPushButton::clicked, this, &SelectColumn::makeRandomPool);
    connect(designButton, &QPushButton::clicked, this, &SelectColumn::designWheelRequested);
    return m_modePages;
}

void SelectColumn::editGoldenCondition()
{
    if (std::optional<filtration::GoldenCondition> edited =
            editCondition(m_goldenCondition, tr("Golden Num Option"))) {
        setGoldenCondition(std::move(*edited));
    }
}

bool SelectColumn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_goldenConditionEdit && m_goldenConditionEdit->isReadOnly()) {
        const auto opens = [event] {
            if (event->type() == QEvent::MouseButtonRelease) {
                return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            }
            if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
            }
            return false;
        };
        if (opens()) {
            // Once the event is done with: the dialog runs its own loop.
            QMetaObject::invokeMethod(this, &SelectColumn::editGoldenCondition, Qt::QueuedConnection);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SelectColumn::resetPool(int ballCount)
{
    GameShape six;
    six.ballCount = ballCount;
    resetPool(six);
}

void SelectColumn::resetPool(const GameShape& shape)
{
    layOutPool(shape);
    m_secondPool->selectAll();
    countSecondSelected();
    showSelectedCount(0);
    m_goldenDialog->setMainCount(shape.mainCount);
    // A random pool makes combinations: k + 1 numbers at least, 7 for six numbers as always.
    m_randomCountSpin->setMinimum(shape.mainCount + 1);
    if (shape.mainCount != m_mainCount || m_wheelTypeCombo->count() == 0) {
        m_mainCount = shape.mainCount;
        m_wheelTypeCombo->clear();
        for (const filtration::WheelType& type : filtration::wheelTypesOf(m_mainCount)) {
            m_wheelTypeCombo->addItem(shownText(type.captionText()));
        }
    }
}

void SelectColumn::showSelectedCount(int count)
{
    m_selectedCountLabel->setText(tr("Selected Count: %1").arg(count));
}

void SelectColumn::countSelected()
{
    showSelectedCount(m_pool->selectedCount());
}

void SelectColumn::countSecondSelected()
{
    m_secondCountLabel->setText(tr("Selected Count: %1").arg(m_secondPool->selectedCount()));
}

void SelectColumn::selectAll()
{
    if (shownPool() == m_secondPool) {
        m_secondPool->selectAll();
        countSecondSelected();
        return;
    }
    m_pool->selectAll();
    showSelectedCount(m_pool->ballCount());
}

void SelectColumn::selectNone()
{
    if (shownPool() == m_secondPool) {
        m_secondPool->clearSelection();
        countSecondSelected();
        return;
    }
    clearPool();
}

void SelectColumn::clearPool()
{
    m_pool->clearSelection();
    showSelectedCount(0);
}

void SelectColumn::saveSelection()
{
    const QString name =
        FileDialogs::saveFileName(this, tr("Save Selection"), tr("*.sfs"), QStringLiteral("sfs"));
    if (name.isEmpty()) {
        return;
    }
    UserFiles::write(this, name, filtration::SelectionFile::text(m_pool->ballCount(), pool()));
}

void SelectColumn::openSelection()
{
    const QString name = FileDialogs::openFileName(this, tr("Open Selection"), tr("*.sfs"));
    if (name.isEmpty()) {
        return;
    }
    const std::optional<QByteArray> bytes = UserFiles::read(this, name);
    if (!bytes) {
        return;
    }
    clearPool();
    const Expected<filtration::SelectionFile::Reading> reading = filtration::SelectionFile::read(
        std::string_view(bytes->constData(), std::size_t(bytes->size())), m_pool->ballCount());
    if (!reading) {
        MessageBoxes::information(this, shownText(reading.failure()));
        return;
    }
    for (const int number : reading->pool) {
        m_pool->setSelected(number, true);
    }
    showSelectedCount(reading->pairsTaken);
}

void SelectColumn::makeRandomPool()
{
    m_pool->clearSelection();
    filtration::RandomEngine engine = filtration::clockSeededEngine();
    const std::vector<int> numbers =
        filtration::randomPool(m_pool->ballCount(), m_randomCountSpin->value(), engine);
    for (const int number : numbers) {
        m_pool->setSelected(number, true);
    }
    showSelectedCount(static_cast<int>(numbers.size()));
}

void SelectColumn::setMode(filtration::SelectionMode mode, int page)
{
    m_mode = mode;
    m_modeLabel->setText(shownText(filtration::modeCaptionText(mode)));
    uncheckOtherModePages(page);
}

void SelectColumn::uncheckOtherModePages(int page)
{
    for (int other = 1; other <= m_modePages->count(); ++other) {
        if (other == page) {
            continue;
        }
        const auto [first, last] = m_modeRadios.equal_range(other);
        for (auto it = first; it != last; ++it) {
            QRadioButton* radio = it->second;
            // An exclusive radio button cannot be unchecked by itself.
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
    }
}

std::vector<int> SelectColumn::pool() const
{
    return m_pool->selectedNumbers();
}

void SelectColumn::setPool(const std::vector<int>& numbers)
{
    m_pool->setSelection(numbers);
    countSelected();
}

std::vector<int> SelectColumn::secondPool() const
{
    return m_secondPool->selectedNumbers();
}

void SelectColumn::setSecondPool(const std::vector<int>& numbers)
{
    m_secondPool->setSelection(numbers);
    countSecondSelected();
}

filtration::SecondDrumMode SelectColumn::secondMode() const
{
    return filtration::SecondDrumMode(m_secondModeCombo->currentData().toInt());
}

void SelectColumn::setGoldenCondition(filtration::GoldenCondition condition)
{
    m_goldenCondition = std::move(condition);
    m_goldenConditionEdit->setText(QString::fromStdString(m_goldenCondition.text()));
}

int SelectColumn::randomDrawCount() const
{
    return m_randomDrawCountSpin->value();
}

bool SelectColumn::inResults() const
{
    return m_inResultsCheck->isChecked() && m_inResultsCheck->isEnabledTo(this);
}

filtration::WheelType SelectColumn::wheelType() const
{
    // The entries follow the wheel types of the game's k in order: 0 "5 In 6", 1 "4 In 6", 2 "3 In 6".
    return filtration::wheelTypesOf(
        m_mainCount)[static_cast<std::size_t>(std::max(m_wheelTypeCombo->currentIndex(), 0))];
}

std::optional<filtration::GoldenCondition>
SelectColumn::editCondition(const filtration::GoldenCondition& condition, const QString& caption)
{
    m_goldenDialog->setWindowTitle(caption);
    m_goldenDialog->setBallCount(m_pool->ballCount());
    m_goldenDialog->setPool(pool());
    m_goldenDialog->setCondition(condition);
    if (m_goldenDialog->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return m_goldenDialog->condition();
}

} // namespace kw::app
