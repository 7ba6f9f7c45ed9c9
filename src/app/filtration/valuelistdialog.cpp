#include "app/filtration/valuelistdialog.h"

#include "app/common/controlhelpers.h"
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
      m_labType(named(new QLabel(this), QStringLiteral("labType"))),
      m_chkListSum(named(new QListWidget(this), QStringLiteral("chkListSum"))),
      m_cmbS1(valueCombo("cmbS1", this)), m_cmbS2(valueCombo("cmbS2", this))
{
    setObjectName(QStringLiteral("TfrmSum"));
    setModal(true);
    m_chkListSum->setSelectionMode(QAbstractItemView::SingleSelection);
    m_chkListSum->setUniformItemSizes(true);
    m_chkListSum->setFlow(QListView::TopToBottom);
    // A wrapping list keeps room for a horizontal scroll bar, and a row must end inside the last
    // pixel: half a row more leaves fifteen rows, never sixteen.
    const int row = rowHeight(m_chkListSum);
    const int rows = kVisibleRows * row + row / 2;
    m_chkListSum->setFixedSize(kListWidth,
                               rows + 2 * m_chkListSum->frameWidth() +
                                   m_chkListSum->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    QPushButton* select = namedButton(QStringLiteral("RzButton1"), QStringLiteral("Select"), this);
    QPushButton* all = namedButton(QStringLiteral("cmdAll"), QStringLiteral("All"), this);
    QPushButton* invert = namedButton(QStringLiteral("cmdFan"), QStringLiteral("Invert"), this);
    QPushButton* clear = namedButton(QStringLiteral("cmdClear"), QStringLiteral("Clear"), this);
    QPushButton* ok = namedButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    QPushButton* cancel = namedButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this);

    auto* range = new QHBoxLayout;
    range->addWidget(m_cmbS1);
    range->addWidget(new QLabel(QStringLiteral("to"), this));
    range->addWidget(m_cmbS2);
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
    layout->addWidget(m_labType);
    layout->addWidget(m_chkListSum);
    layout->addLayout(range);
    layout->addLayout(marks);
    layout->addLayout(closing);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(select, &QPushButton::clicked, this, &ValueListDialog::RzButton1Click);
    connect(all, &QPushButton::clicked, this, &ValueListDialog::cmdAllClick);
    connect(invert, &QPushButton::clicked, this, &ValueListDialog::cmdFanClick);
    connect(clear, &QPushButton::clicked, this, &ValueListDialog::cmdClearClick);
    connect(ok, &QPushButton::clicked, this, &ValueListDialog::cmdOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ValueListDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnOwnerWindow(this);
    FormShow();
}

void ValueListDialog::FormShow()
{
    m_chkListSum->clear();
    m_cmbS1->clear();
    m_cmbS2->clear();
    const std::optional<filtration::ValueOptions> options =
        filtration::valueOptionsFor(m_optionCode, m_ballCount);
    if (!options) {
        m_labType->clear();
        return;
    }
    m_labType->setText(QString::fromStdString(options->label));
    for (const int value : options->values()) {
        const QString text = QString::number(value);
        auto* item = new QListWidgetItem(text, m_chkListSum);
        item->setData(Qt::UserRole, value);
        if (options->isDisabled(value)) {
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
        }
        setChecked(item, m_valueText.contains(QLatin1Char(',') + text + QLatin1Char(',')));
        m_cmbS1->addItem(text, value);
        m_cmbS2->addItem(text, value);
    }
    setColumns(options->columns);
    m_cmbS1->setCurrentIndex(0);
    m_cmbS2->setCurrentIndex(m_cmbS2->count() - 1);
}

void ValueListDialog::setColumns(int columns)
{
    // Several columns: the values run down a column and on into the next, as in a multi-column list
    // box. One column scrolls up and down, and its scroll bar takes part of the width.
    const bool wrapping = columns > 1;
    const int width = m_chkListSum->contentsRect().width() -
                      (wrapping ? 0 : m_chkListSum->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_chkListSum->setWrapping(wrapping);
    m_chkListSum->setGridSize(QSize(width / std::max(columns, 1), rowHeight(m_chkListSum)));
}

void ValueListDialog::RzButton1Click()
{
    const int from = m_cmbS1->currentData().toInt();
    const int to = m_cmbS2->currentData().toInt();
    if (to < from) {
        return;
    }
    for (int row = 0; row < m_chkListSum->count(); ++row) {
        QListWidgetItem* item = m_chkListSum->item(row);
        const int value = item->data(Qt::UserRole).toInt();
        if (canBeChecked(item) && value >= from && value <= to) {
            setChecked(item, true);
        }
    }
}

void ValueListDialog::cmdAllClick()
{
    for (int row = 0; row < m_chkListSum->count(); ++row) {
        QListWidgetItem* item = m_chkListSum->item(row);
        if (canBeChecked(item)) {
            setChecked(item, true);
        }
    }
}

void ValueListDialog::cmdFanClick()
{
    for (int row = 0; row < m_chkListSum->count(); ++row) {
        QListWidgetItem* item = m_chkListSum->item(row);
        if (canBeChecked(item)) {
            setChecked(item, !isChecked(item));
        }
    }
}

void ValueListDialog::cmdClearClick()
{
    for (int row = 0; row < m_chkListSum->count(); ++row) {
        setChecked(m_chkListSum->item(row), false);
    }
}

void ValueListDialog::cmdOKClick()
{
    QStringList checked;
    for (int row = 0; row < m_chkListSum->count(); ++row) {
        if (isChecked(m_chkListSum->item(row))) {
            checked.append(m_chkListSum->item(row)->text());
        }
    }
    if (m_target) {
        m_target->setText(checked.join(QLatin1Char(',')));
    }
    accept();
}

} // namespace kw::app
