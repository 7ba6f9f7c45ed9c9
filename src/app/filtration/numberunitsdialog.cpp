#include "app/filtration/numberunitsdialog.h"

#include "app/common/controlhelpers.h"
#include "app/common/messageboxes.h"
#include "app/filtration/valuekeyfilter.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw::app {

namespace {

const QString kWrongMark = QStringLiteral("-W");

} // namespace

NumberUnitsDialog::NumberUnitsDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      m_entryList(named(new QListWidget(this), QStringLiteral("lstDMSZ"))),
      m_digitsEdit(named(new QLineEdit(this), QStringLiteral("txtDMSZ"))),
      m_wrongCheck(named(new QCheckBox(tr("Wrong"), this), QStringLiteral("chkSDMSZWrong")))
{
    setObjectName(QStringLiteral("TfrmDMSet"));
    setWindowTitle(tr("Number Units Option"));
    setModal(true);
    m_entryList->setFixedSize(180, 200);
    m_digitsEdit->installEventFilter(new ValueKeyFilter(m_digitsEdit, ValueKeyFilter::Rule::SingleDigits));

    auto* counts = new QHBoxLayout;
    for (int count = 0; count < int(m_countChecks.size()); ++count) {
        auto* box =
            named(new QCheckBox(QString::number(count), this), QStringLiteral("chkSDMSZ%1").arg(count));
        m_countChecks[std::size_t(count)] = box;
        counts->addWidget(box);
    }
    counts->addStretch();

    QPushButton* add = namedButton(QStringLiteral("cmdDMSZADD"), tr("Add"), this);
    QPushButton* change = namedButton(QStringLiteral("cmdDMSZModify"), tr("Change"), this);
    QPushButton* remove = namedButton(QStringLiteral("cmdDMSZDelete"), tr("Delete"), this);
    QPushButton* clear = namedButton(QStringLiteral("cmdDMSZClear"), tr("Clear"), this);
    QPushButton* ok = namedButton(QStringLiteral("cmdOK"), tr("OK"), this);
    QPushButton* cancel = namedButton(QStringLiteral("cmdCancel2"), tr("Cancel"), this);

    auto* entries = new QVBoxLayout;
    entries->addWidget(new QLabel(tr("Count of Number Units Option:"), this));
    entries->addWidget(m_entryList);
    auto* editButtons = new QGridLayout;
    editButtons->addWidget(add, 0, 0);
    editButtons->addWidget(change, 0, 1);
    editButtons->addWidget(remove, 1, 0);
    editButtons->addWidget(clear, 1, 1);
    auto* inputs = new QVBoxLayout;
    inputs->addWidget(new QLabel(tr("Digits [select from 0 to 9]:"), this));
    inputs->addWidget(m_digitsEdit);
    inputs->addWidget(new QLabel(tr("Count of different digits:"), this));
    inputs->addLayout(counts);
    inputs->addWidget(m_wrongCheck);
    inputs->addStretch();
    inputs->addLayout(editButtons);
    auto* body = new QHBoxLayout;
    body->addLayout(entries);
    body->addLayout(inputs);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ok);
    closing->addWidget(cancel);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(rule);
    layout->addLayout(closing);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_entryList, &QListWidget::itemClicked, this, &NumberUnitsDialog::showClickedEntry);
    connect(add, &QPushButton::clicked, this, &NumberUnitsDialog::addEntry);
    connect(change, &QPushButton::clicked, this, &NumberUnitsDialog::changeEntry);
    connect(remove, &QPushButton::clicked, this, &NumberUnitsDialog::deleteEntry);
    connect(clear, &QPushButton::clicked, this, &NumberUnitsDialog::clearEntries);
    connect(ok, &QPushButton::clicked, this, &NumberUnitsDialog::acceptEntries);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void NumberUnitsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnOwnerWindow(this);
    showEntries();
}

void NumberUnitsDialog::showEntries()
{
    m_entryList->clear();
    m_entryList->addItems(m_valueText.split(QLatin1Char(';'), Qt::SkipEmptyParts));
}

void NumberUnitsDialog::resetInputs()
{
    m_digitsEdit->clear();
    for (QCheckBox* box : m_countChecks) {
        box->setChecked(false);
    }
    m_wrongCheck->setChecked(false);
}

QString NumberUnitsDialog::entryText(bool adding)
{
    if (m_digitsEdit->text().isEmpty()) {
        MessageBoxes::information(this, tr("Please enter the digits."));
        return {};
    }
    if (adding && m_entryList->count() >= kMaxEntries) {
        MessageBoxes::information(this, tr("There can be at most 10 options."));
        return {};
    }
    QString counts;
    for (int count = 0; count < int(m_countChecks.size()); ++count) {
        if (m_countChecks[std::size_t(count)]->isChecked()) {
            counts += QString::number(count);
        }
    }
    if (counts.isEmpty()) {
        MessageBoxes::information(this, tr("Please tick how many of the digits may appear in the draw."));
        return {};
    }
    return m_digitsEdit->text() + QLatin1Char('|') + counts +
           (m_wrongCheck->isChecked() ? kWrongMark : QString());
}

void NumberUnitsDialog::addEntry()
{
    const QString entry = entryText(true);
    if (entry.isEmpty()) {
        return;
    }
    m_entryList->addItem(entry);
    resetInputs();
}

void NumberUnitsDialog::changeEntry()
{
    const QString entry = entryText(false);
    QListWidgetItem* item = m_entryList->currentItem();
    if (entry.isEmpty() || !item) {
        return;
    }
    item->setText(entry);
    resetInputs();
}

void NumberUnitsDialog::showClickedEntry()
{
    QListWidgetItem* item = m_entryList->currentItem();
    if (!item) {
        return;
    }
    resetInputs();
    const QString entry = item->text();
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    m_wrongCheck->setChecked(entry.contains(kWrongMark));
    m_digitsEdit->setText(bar < 0 ? entry : entry.left(bar));
    const QString counts = bar < 0 ? QString() : entry.mid(bar);
    for (int count = 0; count < int(m_countChecks.size()); ++count) {
        m_countChecks[std::size_t(count)]->setChecked(counts.contains(QString::number(count)));
    }
}

void NumberUnitsDialog::deleteEntry()
{
    delete m_entryList->currentItem();
}

void NumberUnitsDialog::clearEntries()
{
    m_entryList->clear();
}

void NumberUnitsDialog::acceptEntries()
{
    m_valueText.clear();
    for (int row = 0; row < m_entryList->count(); ++row) {
        m_valueText += m_entryList->item(row)->text() + QLatin1Char(';');
    }
    m_entryList->clear();
    accept();
}

} // namespace kw::app
