#include "app/maintenance/numberentrydialog.h"

#include "app/common/datefield.h"
#include "app/common/drawentryedit.h"
#include "app/maintenance/numberboxes.h"
#include "app/maintenance/winningnumberdialog.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kw::app {

namespace {

// How the draw is typed: the main numbers, and the bonus numbers where the game has any.
QString entryHint(int bonusCount)
{
    const char* const hint =
        bonusCount == 0
            ? QT_TRANSLATE_NOOP("kw::app::NumberEntryDialog",
                                "Please input the drawings in the format as follows: 01,06,12,20,31,46")
        : bonusCount == 1
            ? QT_TRANSLATE_NOOP("kw::app::NumberEntryDialog",
                                "Please input the drawings in the format as follows: 01,06,12,20,31,46, "
                                "and the bonus number as 07")
            : QT_TRANSLATE_NOOP("kw::app::NumberEntryDialog",
                                "Please input the drawings in the format as follows: 01,06,12,20,31,46, "
                                "and the bonus numbers as 07 and 12");
    return QCoreApplication::translate("kw::app::NumberEntryDialog", hint);
}

// The rows of a panel's fields.
enum FieldRow { DateRow, HintRow, NumbersRow, BoxesRow };

// The dialog's size for a six-number game, and with a row of bonus boxes.
constexpr QSize kTextEntrySize(357, 177);
constexpr QSize kTextAndBonusSize(357, 215);

} // namespace

NumberEntryDialog::NumberEntryDialog(WinningNumberDialog& editor)
    : QDialog(&editor), m_editor(editor), m_panels(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("TfrmNumEdit"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kTextEntrySize);

    m_add = buildPanel("pnAdd", QStringLiteral("add"), new QPushButton(tr("OK"), this), "cmdCancel");
    m_add.date->setObjectName(QStringLiteral("timDate"));
    m_add.numbers->setObjectName(QStringLiteral("txtNumber"));
    m_add.boxes->setObjectName(QStringLiteral("addNumberBoxes"));
    m_add.ok->setObjectName(QStringLiteral("cmdOK"));
    m_change =
        buildPanel("pnEdit", QStringLiteral("change"), new QPushButton(tr("OK"), this), "cmdCancelEdit");
    m_change.date->setObjectName(QStringLiteral("timDateEdit"));
    m_change.date->setEnabled(false);
    m_change.numbers->setObjectName(QStringLiteral("txtNumberEdit"));
    m_change.boxes->setObjectName(QStringLiteral("changeNumberBoxes"));
    m_change.ok->setObjectName(QStringLiteral("cmdOKEdit"));
    connect(m_add.ok, &QPushButton::clicked, this, &NumberEntryDialog::addEnteredDraw);
    connect(m_change.ok, &QPushButton::clicked, this, &NumberEntryDialog::changeEnteredDraw);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panels);
}

NumberEntryDialog::Panel NumberEntryDialog::buildPanel(const char* name, const QString& boxPrefix,
                                                       QPushButton* ok, const char* cancelName)
{
    Panel built;
    built.widget = new QWidget(m_panels);
    built.widget->setObjectName(QLatin1String(name));
    built.date = new DateField(built.widget);
    built.hint = new QLabel(entryHint(0), built.widget);
    built.hint->setWordWrap(true);
    built.numbers = new QLineEdit(built.widget);
    keepToDrawEntry(*built.numbers);
    built.boxes = new NumberBoxes(boxPrefix, built.widget);
    built.ok = ok;
    auto* cancel = new QPushButton(tr("Cancel"), built.widget);
    cancel->setObjectName(QLatin1String(cancelName));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    built.fields = new QFormLayout;
    built.fields->addRow(tr("Date:"), built.date);
    built.fields->addRow(built.hint);
    built.fields->addRow(tr("Drawings:"), built.numbers);
    built.fields->addRow(built.boxes);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(built.widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(built.fields);
    layout->addStretch();
    layout->addLayout(buttons);
    m_panels->addWidget(built.widget);
    return built;
}

void NumberEntryDialog::showEntryOfCurrentGame()
{
    const GameShape shape = m_editor.gameShape();
    m_boxed = !shape.isPickSix();
    const QString hint = entryHint(shape.bonusCount);
    for (Panel* panel : {&m_add, &m_change}) {
        panel->fields->setRowVisible(HintRow, !m_boxed);
        panel->fields->setRowVisible(NumbersRow, !m_boxed);
        panel->fields->setRowVisible(BoxesRow, m_boxed || shape.bonusCount > 0);
        panel->boxes->setShape(shape, m_boxed ? NumberBoxes::Rows::All : NumberBoxes::Rows::BonusOnly);
        panel->hint->setText(hint);
    }
    if (m_boxed) {
        layout()->activate();
        setFixedSize(kTextEntrySize.expandedTo(sizeHint()));
    } else {
        // The bonus row takes room of its own.
        setFixedSize(shape.bonusCount > 0 ? kTextAndBonusSize : kTextEntrySize);
    }
}

int NumberEntryDialog::showAdd()
{
    setWindowTitle(tr("Add New"));
    m_mode = kAdd;
    showEntryOfCurrentGame();
    m_add.date->setDate(QDate::currentDate());
    m_panels->setCurrentWidget(m_add.widget);
    m_add.ok->setDefault(true);
    m_change.ok->setDefault(false);
    return exec();
}

int NumberEntryDialog::showChange(const Draw& draw)
{
    setWindowTitle(tr("Edit Number"));
    m_mode = kChange;
    showEntryOfCurrentGame();
    // The text entry of a six-number game keeps what was typed last; the boxes show the draw.
    if (m_boxed) {
        m_change.boxes->showDraw(draw);
    }
    m_change.date->setDate(QDate::fromString(QString::fromStdString(draw.date), Qt::ISODate));
    m_panels->setCurrentWidget(m_change.widget);
    m_change.ok->setDefault(true);
    m_add.ok->setDefault(false);
    return exec();
}

void NumberEntryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const Panel& panel = m_mode == kAdd ? m_add : m_change;
    if (m_boxed) {
        panel.boxes->focusFirstBox();
        return;
    }
    panel.numbers->setFocus();
}

void NumberEntryDialog::addEnteredDraw()
{
    const QDate date = m_add.date->date();
    const bool added = m_boxed
                           ? m_editor.addBoxedDraw(date, m_add.boxes->numbers(), this)
                           : m_editor.addDraw(date, m_add.numbers->text(), m_add.boxes->bonusTexts(), this);
    if (added) {
        accept();
    }
}

void NumberEntryDialog::changeEnteredDraw()
{
    const QDate date = m_change.date->date();
    const bool changed =
        m_boxed ? m_editor.changeBoxedDraw(date, m_change.boxes->numbers(), this)
                : m_editor.changeDraw(date, m_change.numbers->text(), m_change.boxes->bonusTexts(), this);
    if (changed) {
        accept();
    }
}

} // namespace kw::app
