#include "app/maintenance/numberentrydialog.h"

#include "app/common/datefield.h"
#include "app/common/drawentryedit.h"
#include "app/maintenance/numberboxes.h"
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
      m_changeOkButton(new QPushButton(QStringLiteral("OK"), this)), m_addBoxes(new NumberBoxes(this)),
      m_changeBoxes(new NumberBoxes(this))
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

    m_addBoxes->setObjectName(QStringLiteral("addNumberBoxes"));
    m_changeBoxes->setObjectName(QStringLiteral("changeNumberBoxes"));
    m_addPanel = buildPanel("pnAdd", m_addDateEdit, m_addNumbersEdit, m_addBoxes, m_addOkButton, "cmdCancel");
    m_changePanel = buildPanel("pnEdit", m_changeDateEdit, m_changeNumbersEdit, m_changeBoxes,
                               m_changeOkButton, "cmdCancelEdit");
    connect(m_addOkButton, &QPushButton::clicked, this, &NumberEntryDialog::addEnteredDraw);
    connect(m_changeOkButton, &QPushButton::clicked, this, &NumberEntryDialog::changeEnteredDraw);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panels);
}

QWidget* NumberEntryDialog::buildPanel(const char* name, DateField* date, QLineEdit* numbers,
                                       NumberBoxes* boxes, QPushButton* ok, const char* cancelName)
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
    boxes->setParent(panel);
    fields->addRow(boxes);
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

void NumberEntryDialog::showEntryOfCurrentGame()
{
    const GameShape shape = m_editor.gameShape();
    m_boxed = !shape.isPickSix();
    for (QWidget* panel : {m_addPanel, m_changePanel}) {
        auto* fields = panel->findChild<QFormLayout*>();
        // Rows: the date, the hint, the drawings, the boxes.
        fields->setRowVisible(1, !m_boxed);
        fields->setRowVisible(2, !m_boxed);
        fields->setRowVisible(3, m_boxed);
    }
    if (m_boxed) {
        m_addBoxes->setShape(shape);
        m_changeBoxes->setShape(shape);
        layout()->activate();
        setFixedSize(QSize(357, 177).expandedTo(sizeHint()));
    } else {
        setFixedSize(357, 177);
    }
}

int NumberEntryDialog::showAdd()
{
    setWindowTitle(QStringLiteral("Add New"));
    m_mode = kAdd;
    showEntryOfCurrentGame();
    m_addDateEdit->setDate(QDate::currentDate());
    m_panels->setCurrentWidget(m_addPanel);
    m_addOkButton->setDefault(true);
    m_changeOkButton->setDefault(false);
    return exec();
}

int NumberEntryDialog::showChange(const Draw& draw)
{
    setWindowTitle(QStringLiteral("Edit Number"));
    m_mode = kChange;
    showEntryOfCurrentGame();
    m_changeBoxes->showDraw(draw);
    m_changeDateEdit->setDate(QDate::fromString(QString::fromStdString(draw.date), Qt::ISODate));
    m_panels->setCurrentWidget(m_changePanel);
    m_changeOkButton->setDefault(true);
    m_addOkButton->setDefault(false);
    return exec();
}

void NumberEntryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_boxed) {
        (m_mode == kAdd ? m_addBoxes : m_changeBoxes)->focusFirstBox();
        return;
    }
    (m_mode == kAdd ? m_addNumbersEdit : m_changeNumbersEdit)->setFocus();
}

void NumberEntryDialog::addEnteredDraw()
{
    const bool added = m_boxed ? m_editor.addBoxedDraw(m_addDateEdit->date(), m_addBoxes->numbers(), this)
                               : m_editor.addDraw(m_addDateEdit->date(), m_addNumbersEdit->text(), this);
    if (added) {
        accept();
    }
}

void NumberEntryDialog::changeEnteredDraw()
{
    const bool changed =
        m_boxed ? m_editor.changeBoxedDraw(m_changeDateEdit->date(), m_changeBoxes->numbers(), this)
                : m_editor.changeDraw(m_changeDateEdit->date(), m_changeNumbersEdit->text(), this);
    if (changed) {
        accept();
    }
}

} // namespace kw::app
