#include "app/filtration/goldennumberdialog.h"

#include "app/common/controlhelpers.h"
#include "app/common/messageboxes.h"
#include "app/filtration/arrowspinbox.h"
#include "app/filtration/numberpoolview.h"
#include "core/filtration/selection/goldencondition.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kw::app {

namespace {

// Where a list entry keeps its group.
constexpr int kMembersRole = Qt::UserRole;
constexpr int kLowRole = Qt::UserRole + 1;
constexpr int kHighRole = Qt::UserRole + 2;

NumberPanel::Look dialogLook(const QWidget* owner)
{
    const QColor buttonFace = owner->palette().color(QPalette::Button);
    const QColor caption = owner->palette().color(QPalette::ButtonText);
    // A chosen number stands out at a glance: red on rose, pressed in.
    return {QColor(200, 0, 0), QColor(255, 170, 170), caption, buttonFace};
}

} // namespace

GoldenNumberDialog::GoldenNumberDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      m_numbers(new NumberPoolView(dialogLook(this), this)), m_groupList(new QListWidget(this)),
      m_addButton(namedButton(QStringLiteral("cmdAdd"), tr("Add"), this)),
      m_changeButton(namedButton(QStringLiteral("cmdChange"), tr("Change"), this)),
      m_deleteButton(namedButton(QStringLiteral("cmdDelete"), tr("Delete"), this)),
      m_clearButton(namedButton(QStringLiteral("cmdClear"), tr("Clear"), this)),
      m_okButton(namedButton(QStringLiteral("cmdOK"), tr("OK"), this)),
      m_cancelButton(namedButton(QStringLiteral("cmdCancel"), tr("Cancel"), this)),
      m_minimumCorrectSpin(new ArrowSpinBox(0, 5, 2, this)),
      m_maximumCorrectSpin(new ArrowSpinBox(1, 6, 3, this))
{
    setObjectName(QStringLiteral("TfrmFZDJ"));
    setWindowTitle(tr("Golden Number Option"));
    setModal(true);
    m_groupList->setObjectName(QStringLiteral("lstView"));
    m_minimumCorrectSpin->setObjectName(QStringLiteral("txtSBC1"));
    m_maximumCorrectSpin->setObjectName(QStringLiteral("txtSBC2"));
    m_changeButton->setEnabled(false);

    auto* numbers = new QVBoxLayout;
    numbers->addWidget(new QLabel(tr("[Number Select]"), this));
    numbers->addWidget(m_numbers);
    numbers->addWidget(new QLabel(tr("[Condition]"), this));
    auto* bounds = new QHBoxLayout;
    bounds->addWidget(m_minimumCorrectSpin);
    bounds->addWidget(new QLabel(tr("<= Correct Count <="), this));
    bounds->addWidget(m_maximumCorrectSpin);
    bounds->addStretch();
    numbers->addLayout(bounds);
    numbers->addStretch();

    auto* editButtons = new QGridLayout;
    editButtons->addWidget(m_addButton, 0, 0);
    editButtons->addWidget(m_changeButton, 0, 1);
    editButtons->addWidget(m_deleteButton, 1, 0);
    editButtons->addWidget(m_clearButton, 1, 1);
    editButtons->addWidget(m_okButton, 2, 0);
    editButtons->addWidget(m_cancelButton, 2, 1);
    auto* groups = new QVBoxLayout;
    m_groupList->setMinimumWidth(200);
    groups->addWidget(m_groupList);
    groups->addLayout(editButtons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(numbers);
    layout->addLayout(groups);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_groupList, &QListWidget::itemClicked, this, &GoldenNumberDialog::showClickedGroup);
    connect(m_addButton, &QPushButton::clicked, this, &GoldenNumberDialog::addGroup);
    connect(m_changeButton, &QPushButton::clicked, this, &GoldenNumberDialog::changeGroup);
    connect(m_deleteButton, &QPushButton::clicked, this, &GoldenNumberDialog::deleteGroup);
    connect(m_clearButton, &QPushButton::clicked, this, &GoldenNumberDialog::clearGroups);
    connect(m_okButton, &QPushButton::clicked, this, &GoldenNumberDialog::acceptGroups);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_minimumCorrectSpin, &QSpinBox::valueChanged, this, &GoldenNumberDialog::lowBoundChanged);
    connect(m_maximumCorrectSpin, &QSpinBox::valueChanged, this, &GoldenNumberDialog::highBoundChanged);
}

void GoldenNumberDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* owner = parentWidget()) {
        move(owner->window()->geometry().center() - rect().center());
    }
    showCondition();
}

void GoldenNumberDialog::setMainCount(int mainCount)
{
    // A group asks for 0..k of a combination's k numbers.
    m_minimumCorrectSpin->setMaximum(mainCount - 1);
    m_maximumCorrectSpin->setMaximum(mainCount);
}

void GoldenNumberDialog::showCondition()
{
    m_numbers->setBallCount(m_ballCount);
    for (int number = 1; number <= m_ballCount; ++number) {
        m_numbers->panel(number)->setEnabled(std::find(m_pool.begin(), m_pool.end(), number) != m_pool.end());
    }
    m_groupList->clear();
    for (const Group& group : m_condition.groups()) {
        showGroup(new QListWidgetItem(m_groupList), group);
    }
    m_changeButton->setEnabled(false);
}

void GoldenNumberDialog::showGroup(QListWidgetItem* item, const Group& group) const
{
    item->setText(QString::fromStdString(group.text()));
    // The members reach up to 90: two words of the mask.
    item->setData(kMembersRole,
                  QVariantList{QVariant::fromValue<qulonglong>(std::uint64_t(group.members)),
                               QVariant::fromValue<qulonglong>(std::uint64_t(group.members >> 64))});
    item->setData(kLowRole, group.low);
    item->setData(kHighRole, group.high);
}

GoldenNumberDialog::Group GoldenNumberDialog::groupOf(const QListWidgetItem* item)
{
    const QVariantList words = item->data(kMembersRole).toList();
    const metrics::NumberMask members = metrics::NumberMask(words.value(0).toULongLong()) |
                                        metrics::NumberMask(words.value(1).toULongLong()) << 64;
    return {members, item->data(kLowRole).toInt(), item->data(kHighRole).toInt()};
}

void GoldenNumberDialog::showClickedGroup()
{
    QListWidgetItem* item = m_groupList->currentItem();
    if (!item) {
        return;
    }
    m_changeButton->setEnabled(true);
    m_numbers->clearSelection();
    const Group group = groupOf(item);
    for (const int number : group.numbers()) {
        if (number <= m_ballCount) {
            m_numbers->setSelected(number, true);
        }
    }
    m_minimumCorrectSpin->setValue(group.low);
    m_maximumCorrectSpin->setValue(group.high);
}

std::optional<GoldenNumberDialog::Group> GoldenNumberDialog::chosenGroup()
{
    const std::vector<int> selected = m_numbers->selectedNumbers();
    if (selected.empty()) {
        MessageBoxes::information(this, tr("Please select at least one number."));
        return std::nullopt;
    }
    return Group::of(selected, m_minimumCorrectSpin->value(), m_maximumCorrectSpin->value());
}

bool GoldenNumberDialog::listHolds(const Group& group) const
{
    for (int row = 0; row < m_groupList->count(); ++row) {
        if (groupOf(m_groupList->item(row)) == group) {
            return true;
        }
    }
    return false;
}

void GoldenNumberDialog::afterEdit()
{
    m_numbers->clearSelection();
    m_changeButton->setEnabled(false);
}

void GoldenNumberDialog::addGroup()
{
    const std::optional<Group> group = chosenGroup();
    if (!group || listHolds(*group)) {
        return;
    }
    showGroup(new QListWidgetItem(m_groupList), *group);
    afterEdit();
}

void GoldenNumberDialog::changeGroup()
{
    const std::optional<Group> group = chosenGroup();
    QListWidgetItem* item = m_groupList->currentItem();
    if (!group || listHolds(*group) || !item) {
        return;
    }
    showGroup(item, *group);
    afterEdit();
}

void GoldenNumberDialog::deleteGroup()
{
    delete m_groupList->currentItem();
    m_changeButton->setEnabled(false);
}

void GoldenNumberDialog::clearGroups()
{
    m_groupList->clear();
    m_changeButton->setEnabled(false);
}

void GoldenNumberDialog::acceptGroups()
{
    std::vector<Group> groups;
    for (int row = 0; row < m_groupList->count(); ++row) {
        groups.push_back(groupOf(m_groupList->item(row)));
    }
    m_condition = filtration::GoldenCondition(std::move(groups));
    accept();
}

void GoldenNumberDialog::lowBoundChanged(int low)
{
    if (low > m_maximumCorrectSpin->value()) {
        m_maximumCorrectSpin->setValue(low);
    }
}

void GoldenNumberDialog::highBoundChanged(int high)
{
    if (high < m_minimumCorrectSpin->value()) {
        m_minimumCorrectSpin->setValue(high);
    }
}

} // namespace kw::app
