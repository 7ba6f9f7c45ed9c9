#include "app/filtration/valuelistdialog.h"

#include "app/common/controlhelpers.h"
#include "app/common/coretext.h"
#include "core/filtration/filters/valueoptions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace kw::app {

namespace {

// Room for fifteen values a column: every list of more than one column fits without scrolling.
constexpr int kVisibleRows = 15;
constexpr int kListWidth = 248;
// The narrowest column a two-digit value shows whole in, beside its check box: more columns than four
// (the numbers of a drum of up to 90) widen the list.
constexpr int kNarrowestColumn = 56;

QComboBox* valueCombo(const char* name, QWidget* parent)
{
    auto* combo = named(new QComboBox(parent), QLatin1String(name));
    combo->setMinimumContentsLength(4);
    return combo;
}

int rowHeight(const QWidget* list)
{
    return std::max(list->fontMetrics().height(), list->style()->pixelMetric(QStyle::PM_IndicatorHeight)) + 4;
}

bool canBeChecked(const QListWidgetItem* item)
{
    return item->flags().testFlag(Qt::ItemIsEnabled);
}

bool isChecked(const QListWidgetItem* item)
{
    return item->checkState() == Qt::Checked;
}

void setChecked(QListWidgetItem* item, bool checked)
{
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

} // namespace

ValueListDialog::ValueListDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      m_optionLabel(named(new QLabel(this), QStringLiteral("labType"))),
      m_values(named(new QListWidget(this), QStringLiteral("chkListSum"))),
      m_rangeFromCombo(valueCombo("cmbS1", this)), m_rangeToCombo(valueCombo("cmbS2", this))
{
    setObjectName(QStringLiteral("TfrmSum"));
    setModal(true);
    m_values->setSelectionMode(QAbstractItemView::SingleSelection);
    m_values->setUniformItemSizes(true);
    m_values->setFlow(QListView::TopToBottom);
    // A wrapping list keeps room for a horizontal scroll bar, and a row must end inside the last
    // pixel: half a row more leaves fifteen rows, never sixteen.
    const int row = rowHeight(m_values);
    const int rows = kVisibleRows * row + row / 2;
    m_values->setFixedSize(kListWidth, rows + 2 * m_values->frameWidth() +
                                           m_values->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    QPushButton* select = namedButton(QStringLiteral("RzButton1"), tr("Select"), this);
    QPushButton* all = namedButton(QStringLiteral("cmdAll"), tr("All"), this);
    QPushButton* invert = namedButton(QStringLiteral("cmdFan"), tr("Invert"), this);
    QPushButton* clear = namedButton(QStringLiteral("cmdClear"), tr("Clear"), this);
    QPushButton* ok = namedButton(QStringLiteral("cmdOK"), tr("OK"), this);
    QPushButton* cancel = namedButton(QStringLiteral("cmdCancel"), tr("Cancel"), this);

    auto* range = new QHBoxLayout;
    range->addWidget(m_rangeFromCombo);
    range->addWidget(new QLabel(tr("to"), this));
    range->addWidget(m_rangeToCombo);
    range->addWidget(select);
    range->addStretch();
    auto* marks = new QHBoxLayout;
    marks->addWidget(all);
    marks->addWidget(invert);
    marks->addWidget(clear);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ok);
    closing->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_optionLabel);
    layout->addWidget(m_values);
    layout->addLayout(range);
    layout->addLayout(marks);
    layout->addLayout(closing);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(select, &QPushButton::clicked, this, &ValueListDialog::checkRange);
    connect(all, &QPushButton::clicked, this, &ValueListDialog::checkAll);
    connect(invert, &QPushButton::clicked, this, &ValueListDialog::invertChecks);
    connect(clear, &QPushButton::clicked, this, &ValueListDialog::clearChecks);
    connect(ok, &QPushButton::clicked, this, &ValueListDialog::acceptChecked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ValueListDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnOwnerWindow(this);
    showValues();
}

void ValueListDialog::showValues()
{
    m_values->clear();
    m_rangeFromCombo->clear();
    m_rangeToCombo->clear();
    const std::optional<filtration::ValueOptions> options =
        m_offered ? m_offered : filtration::valueOptionsFor(m_optionCode, m_pick);
    if (!options) {
        m_optionLabel->clear();
        return;
    }
    m_optionLabel->setText(shownText(options->labelText));
    for (const int value : options->values()) {
        const QString text = QString::number(value);
        auto* item = new QListWidgetItem(text, m_values);
        item->setData(Qt::UserRole, value);
        if (options->isDisabled(value)) {
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
        }
        setChecked(item, value >= 0 && static_cast<std::size_t>(value) < m_checked.size() &&
                             m_checked.test(static_cast<std::size_t>(value)));
        m_rangeFromCombo->addItem(text, value);
        m_rangeToCombo->addItem(text, value);
    }
    setColumns(options->columns);
    m_rangeFromCombo->setCurrentIndex(0);
    m_rangeToCombo->setCurrentIndex(m_rangeToCombo->count() - 1);
}

void ValueListDialog::setColumns(int columns)
{
    // Several columns: the values run down a column and on into the next, as in a multi-column list
    // box. One column scrolls up and down, and its scroll bar takes part of the width.
    const bool wrapping = columns > 1;
    m_values->setFixedWidth(std::max(kListWidth, columns * kNarrowestColumn + 2 * m_values->frameWidth()));
    const int width = m_values->contentsRect().width() -
                      (wrapping ? 0 : m_values->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_values->setWrapping(wrapping);
    m_values->setGridSize(QSize(width / std::max(columns, 1), rowHeight(m_values)));
}

void ValueListDialog::checkRange()
{
    const int from = m_rangeFromCombo->currentData().toInt();
    const int to = m_rangeToCombo->currentData().toInt();
    if (to < from) {
        return;
    }
    for (int row = 0; row < m_values->count(); ++row) {
        QListWidgetItem* item = m_values->item(row);
        const int value = item->data(Qt::UserRole).toInt();
        if (canBeChecked(item) && value >= from && value <= to) {
            setChecked(item, true);
        }
    }
}

void ValueListDialog::checkAll()
{
    for (int row = 0; row < m_values->count(); ++row) {
        QListWidgetItem* item = m_values->item(row);
        if (canBeChecked(item)) {
            setChecked(item, true);
        }
    }
}

void ValueListDialog::invertChecks()
{
    for (int row = 0; row < m_values->count(); ++row) {
        QListWidgetItem* item = m_values->item(row);
        if (canBeChecked(item)) {
            setChecked(item, !isChecked(item));
        }
    }
}

void ValueListDialog::clearChecks()
{
    for (int row = 0; row < m_values->count(); ++row) {
        setChecked(m_values->item(row), false);
    }
}

void ValueListDialog::acceptChecked()
{
    QStringList checked;
    for (int row = 0; row < m_values->count(); ++row) {
        if (isChecked(m_values->item(row))) {
            checked.append(m_values->item(row)->text());
        }
    }
    m_chosen = checked.join(QLatin1Char(','));
    accept();
}

} // namespace kw::app
