#include "app/maintenance/numberentrydialog.h"

#include "app/maintenance/winningnumberdialog.h"
#include "core/maintenance/drawentry.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kw::app {

NumberEntryDialog::NumberEntryDialog(WinningNumberDialog& editor)
    : QDialog(&editor), m_editor(editor), m_panels(new QStackedWidget(this)), m_timDate(new QDateEdit(this)),
      m_timDateEdit(new QDateEdit(this)), m_txtNumber(new QLineEdit(this)),
      m_txtNumberEdit(new QLineEdit(this)), m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdOKEdit(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("TfrmNumEdit"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(357, 177);

    m_timDate->setObjectName(QStringLiteral("timDate"));
    m_timDateEdit->setObjectName(QStringLiteral("timDateEdit"));
    m_timDateEdit->setEnabled(false);
    m_txtNumber->setObjectName(QStringLiteral("txtNumber"));
    m_txtNumberEdit->setObjectName(QStringLiteral("txtNumberEdit"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOKEdit->setObjectName(QStringLiteral("cmdOKEdit"));
    // Digits and commas only, and no more than the 17 characters of six two-digit numbers.
    auto* keys = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), this);
    for (QLineEdit* numbers : {m_txtNumber, m_txtNumberEdit}) {
        numbers->setValidator(keys);
        numbers->setMaxLength(int(maintenance::kDrawEntryLength));
    }
    for (QDateEdit* date : {m_timDate, m_timDateEdit}) {
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        date->setCalendarPopup(true);
    }

    m_pnAdd = buildPanel("pnAdd", m_timDate, m_txtNumber, m_cmdOK, "cmdCancel");
    m_pnEdit = buildPanel("pnEdit", m_timDateEdit, m_txtNumberEdit, m_cmdOKEdit, "cmdCancelEdit");
    connect(m_cmdOK, &QPushButton::clicked, this, &NumberEntryDialog::cmdOKClick);
    connect(m_cmdOKEdit, &QPushButton::clicked, this, &NumberEntryDialog::cmdOKEditClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panels);
}

QWidget* NumberEntryDialog::buildPanel(const char* name, QDateEdit* date, QLineEdit* numbers, QPushButton* ok,
                                       const char* cancelName)
{
    auto* panel = new QWidget(m_panels);
    panel->setObjectName(QLatin1String(name));
    auto* hint = new QLabel(
        QStringLiteral("Please input the drawings in the format as follows: 01,06,12,20,31,46"), panel);
    hint->setWordWrap(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), panel);
    cancel->setObjectName(QLatin1String(cancelName));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date:"), date);
    fields->addRow(hint);
    fields->addRow(QStringLiteral("Drawings:"), numbers);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    m_panels->addWidget(panel);
    return panel;
}

int NumberEntryDialog::showAdd()
{
    setWindowTitle(QStringLiteral("Add New"));
    m_mode = kAdd;
    m_timDate->setDate(QDate::currentDate());
    m_panels->setCurrentWidget(m_pnAdd);
    m_cmdOK->setDefault(true);
    m_cmdOKEdit->setDefault(false);
    return exec();
}

int NumberEntryDialog::showChange(const QDate& date)
{
    setWindowTitle(QStringLiteral("Edit Number"));
    m_mode = kChange;
    m_timDateEdit->setDate(date);
    m_panels->setCurrentWidget(m_pnEdit);
    m_cmdOKEdit->setDefault(true);
    m_cmdOK->setDefault(false);
    return exec();
}

void NumberEntryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    (m_mode == kAdd ? m_txtNumber : m_txtNumberEdit)->setFocus();
}

void NumberEntryDialog::cmdOKClick()
{
    if (m_editor.addDraw(m_timDate->date(), m_txtNumber->text(), this)) {
        accept();
    }
}

void NumberEntryDialog::cmdOKEditClick()
{
    if (m_editor.changeDraw(m_timDateEdit->date(), m_txtNumberEdit->text(), this)) {
        accept();
    }
}

} // namespace kw::app
