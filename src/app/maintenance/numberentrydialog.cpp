#include "app/maintenance/numberentrydialog.h"

#include "app/common/datefield.h"
#include "app/common/drawentryedit.h"
#include "app/maintenance/winningnumberdialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kw::app {

NumberEntryDialog::NumberEntryDialog(WinningNumberDialog& editor)
    : QDialog(&editor), m_editor(editor), m_panels(new QStackedWidget(this)),
      m_addDateEdit(new DateField(this)), m_changeDateEdit(new DateField(this)),
      m_addNumbersEdit(new QLineEdit(this)), m_changeNumbersEdit(new QLineEdit(this)),
      m_addOkButton(new QPushButton(QStringLiteral("OK"), this)),
      m_changeOkButton(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("TfrmNumEdit"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(357, 177);

    m_addDateEdit->setObjectName(QStringLiteral("timDate"));
    m_changeDateEdit->setObjectName(QStringLiteral("timDateEdit"));
    m_changeDateEdit->setEnabled(false);
    m_addNumbersEdit->setObjectName(QStringLiteral("txtNumber"));
    m_changeNumbersEdit->setObjectName(QStringLiteral("txtNumberEdit"));
    m_addOkButton->setObjectName(QStringLiteral("cmdOK"));
    m_changeOkButton->setObjectName(QStringLiteral("cmdOKEdit"));
    keepToDrawEntry(*m_addNumbersEdit);
    keepToDrawEntry(*m_changeNumbersEdit);

    m_addPanel = buildPanel("pnAdd", m_addDateEdit, m_addNumbersEdit, m_addOkButton, "cmdCancel");
    m_changePanel =
        buildPanel("pnEdit", m_changeDateEdit, m_changeNumbersEdit, m_changeOkButton, "cmdCancelEdit");
    connect(m_addOkButton, &QPushButton::clicked, this, &NumberEntryDialog::addEnteredDraw);
    connect(m_changeOkButton, &QPushButton::clicked, this, &NumberEntryDialog::changeEnteredDraw);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panels);
}

QWidget* NumberEntryDialog::buildPanel(const char* name, DateField* date, QLineEdit* numbers, QPushButton* ok,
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
    m_addDateEdit->setDate(QDate::currentDate());
    m_panels->setCurrentWidget(m_addPanel);
    m_addOkButton->setDefault(true);
    m_changeOkButton->setDefault(false);
    return exec();
}

int NumberEntryDialog::showChange(const QDate& date)
{
    setWindowTitle(QStringLiteral("Edit Number"));
    m_mode = kChange;
    m_changeDateEdit->setDate(date);
    m_panels->setCurrentWidget(m_changePanel);
    m_changeOkButton->setDefault(true);
    m_addOkButton->setDefault(false);
    return exec();
}

void NumberEntryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    (m_mode == kAdd ? m_addNumbersEdit : m_changeNumbersEdit)->setFocus();
}

void NumberEntryDialog::addEnteredDraw()
{
    if (m_editor.addDraw(m_addDateEdit->date(), m_addNumbersEdit->text(), this)) {
        accept();
    }
}

void NumberEntryDialog::changeEnteredDraw()
{
    if (m_editor.changeDraw(m_changeDateEdit->date(), m_changeNumbersEdit->text(), this)) {
        accept();
    }
}

} // namespace kw::app
