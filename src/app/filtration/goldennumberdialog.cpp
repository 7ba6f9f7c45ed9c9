#include "app/filtration/goldennumberdialog.h"

#include "app/common/messageboxes.h"
#include "app/filtration/arrowspinbox.h"
#include "app/filtration/numberpoolview.h"
#include "core/filtration/selection/goldencondition.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw::app {

namespace {

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

NumberPanel::Look dialogLook(const QWidget* owner)
{
    const QColor buttonFace = owner->palette().color(QPalette::Button);
    const QColor caption = owner->palette().color(QPalette::ButtonText);
    return {caption, QColor(255, 231, 231), caption, buttonFace};
}

QPushButton* button(const char* name, const QString& text, QWidget* parent)
{
    auto* created = new QPushButton(text, parent);
    created->setObjectName(QLatin1String(name));
    created->setAutoDefault(false);
    return created;
}

} // namespace

GoldenNumberDialog::GoldenNumberDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      m_pool(new NumberPoolView(dialogLook(this), this)), m_lstView(new QListWidget(this)),
      m_cmdAdd(button("cmdAdd", QStringLiteral("Add"), this)),
      m_cmdChange(button("cmdChange", QStringLiteral("Change"), this)),
      m_cmdDelete(button("cmdDelete", QStringLiteral("Delete"), this)),
      m_cmdClear(button("cmdClear", QStringLiteral("Clear"), this)),
      m_cmdOK(button("cmdOK", QStringLiteral("OK"), this)),
      m_cmdCancel(button("cmdCancel", QStringLiteral("Cancel"), this)),
      m_txtSBC1(new ArrowSpinBox(0, 5, 2, this)), m_txtSBC2(new ArrowSpinBox(1, 6, 3, this))
{
    setObjectName(QStringLiteral("TfrmFZDJ"));
    setWindowTitle(QStringLiteral("Golden Number Option"));
    setModal(true);
    m_lstView->setObjectName(QStringLiteral("lstView"));
    m_txtSBC1->setObjectName(QStringLiteral("txtSBC1"));
    m_txtSBC2->setObjectName(QStringLiteral("txtSBC2"));
    m_cmdChange->setEnabled(false);

    auto* numbers = new QVBoxLayout;
    numbers->addWidget(new QLabel(QStringLiteral("[Number Select]"), this));
    numbers->addWidget(m_pool);
    numbers->addWidget(new QLabel(QStringLiteral("[Condition]"), this));
    auto* bounds = new QHBoxLayout;
    bounds->addWidget(m_txtSBC1);
    bounds->addWidget(new QLabel(QStringLiteral("<= Correct Count <="), this));
    bounds->addWidget(m_txtSBC2);
    bounds->addStretch();
    numbers->addLayout(bounds);
    numbers->addStretch();

    auto* editButtons = new QGridLayout;
    editButtons->addWidget(m_cmdAdd, 0, 0);
    editButtons->addWidget(m_cmdChange, 0, 1);
    editButtons->addWidget(m_cmdDelete, 1, 0);
    editButtons->addWidget(m_cmdClear, 1, 1);
    editButtons->addWidget(m_cmdOK, 2, 0);
    editButtons->addWidget(m_cmdCancel, 2, 1);
    auto* groups = new QVBoxLayout;
    m_lstView->setMinimumWidth(200);
    groups->addWidget(m_lstView);
    groups->addLayout(editButtons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(numbers);
    layout->addLayout(groups);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_lstView, &QListWidget::itemClicked, this, &GoldenNumberDialog::lstViewClick);
    connect(m_cmdAdd, &QPushButton::clicked, this, &GoldenNumberDialog::cmdAddClick);
    connect(m_cmdChange, &QPushButton::clicked, this, &GoldenNumberDialog::cmdChangeClick);
    connect(m_cmdDelete, &QPushButton::clicked, this, &GoldenNumberDialog::cmdDeleteClick);
    connect(m_cmdClear, &QPushButton::clicked, this, &GoldenNumberDialog::cmdClearClick);
    connect(m_cmdOK, &QPushButton::clicked, this, &GoldenNumberDialog::cmdOKClick);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_txtSBC1, &QSpinBox::valueChanged, this, &GoldenNumberDialog::txtSBC1Change);
    connect(m_txtSBC2, &QSpinBox::valueChanged, this, &GoldenNumberDialog::txtSBC2Change);
}

void GoldenNumberDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* owner = parentWidget()) {
        move(owner->window()->geometry().center() - rect().center());
    }
    FormShow();
}

void GoldenNumberDialog::FormShow()
{
    m_pool->setBallCount(m_ballCount);
    for (int number = 1; number <= m_ballCount; ++number) {
        m_pool->panel(number)->setEnabled(m_poolText.contains(twoDigits(number)));
    }
    m_lstView->clear();
    if (!m_conditionText.isEmpty()) {
        m_lstView->addItems(m_conditionText.split(QLatin1Char(';')));
    }
    m_cmdChange->setEnabled(false);
}

void GoldenNumberDialog::lstViewClick()
{
    QListWidgetItem* item = m_lstView->currentItem();
    if (!item) {
        return;
    }
    m_cmdChange->setEnabled(true);
    m_pool->clearSelection();
    const QString entry = item->text();
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    const QString list = bar < 0 ? entry : entry.left(bar);
    const QString bounds = bar < 0 ? QString() : entry.mid(bar + 1);
    for (int number = 1; number <= m_ballCount; ++number) {
        if (list.contains(twoDigits(number))) {
            m_pool->setSelected(number, true);
        }
    }
    if (bounds.size() >= 3 && bounds.at(0).isDigit() && bounds.at(2).isDigit()) {
        m_txtSBC1->setValue(bounds.at(0).digitValue());
        m_txtSBC2->setValue(bounds.at(2).digitValue());
    }
}

QString GoldenNumberDialog::groupText()
{
    const std::vector<int> selected = m_pool->selectedNumbers();
    if (selected.empty()) {
        MessageBoxes::information(this, QStringLiteral("Please select at least one number."));
        return {};
    }
    return QString::fromStdString(
        filtration::GoldenCondition::groupText(selected, m_txtSBC1->value(), m_txtSBC2->value()));
}

bool GoldenNumberDialog::listHolds(const QString& entry) const
{
    return !m_lstView->findItems(entry, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty();
}

void GoldenNumberDialog::afterEdit()
{
    m_pool->clearSelection();
    m_cmdChange->setEnabled(false);
}

void GoldenNumberDialog::cmdAddClick()
{
    const QString entry = groupText();
    if (entry.isEmpty() || listHolds(entry)) {
        return;
    }
    m_lstView->addItem(entry);
    afterEdit();
}

void GoldenNumberDialog::cmdChangeClick()
{
    const QString entry = groupText();
    QListWidgetItem* item = m_lstView->currentItem();
    if (entry.isEmpty() || listHolds(entry) || !item) {
        return;
    }
    item->setText(entry);
    afterEdit();
}

void GoldenNumberDialog::cmdDeleteClick()
{
    delete m_lstView->currentItem();
    m_cmdChange->setEnabled(false);
}

void GoldenNumberDialog::cmdClearClick()
{
    m_lstView->clear();
    m_cmdChange->setEnabled(false);
}

void GoldenNumberDialog::cmdOKClick()
{
    QStringList entries;
    for (int row = 0; row < m_lstView->count(); ++row) {
        entries.append(m_lstView->item(row)->text());
    }
    if (m_target) {
        m_target->setText(entries.join(QLatin1Char(';')));
    }
    accept();
}

void GoldenNumberDialog::txtSBC1Change(int low)
{
    if (low > m_txtSBC2->value()) {
        m_txtSBC2->setValue(low);
    }
}

void GoldenNumberDialog::txtSBC2Change(int high)
{
    if (high < m_txtSBC1->value()) {
        m_txtSBC1->setValue(high);
    }
}

} // namespace kw::app
