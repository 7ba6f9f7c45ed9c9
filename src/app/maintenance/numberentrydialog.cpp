#include "app/maintenance/numberentrydialog.h"

#include "app/common/datefield.h"
#include "app/common/drawentryedit.h"
#include "app/maintenance/winningnumberdialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kw::app {

namespace {

const QString kHint = QStringLiteral("Please input the drawings in the format as follows: 01,06,12,20,31,46");

} // namespace

NumberEntryDialog::NumberEntryDialog(WinningNumberDialog& editor)
    : QDialog(&editor), m_editor(editor), m_panels(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("TfrmNumEdit"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(357, 177);

    m_add = buildPanel("pnAdd", QStringLiteral("addBonus"), new QPushButton(QStringLiteral("OK"), this),
                       "cmdCancel");
    m_add.date->setObjectName(QStringLiteral("timDate"));
    m_add.numbers->setObjectName(QStringLiteral("txtNumber"));
    m_add.ok->setObjectName(QStringLiteral("cmdOK"));
    m_change = buildPanel("pnEdit", QStringLiteral("changeBonus"),
                          new QPushButton(QStringLiteral("OK"), this), "cmdCancelEdit");
    m_change.date->setObjectName(QStringLiteral("timDateEdit"));
    m_change.date->setEnabled(false);
    m_change.numbers->setObjectName(QStringLiteral("txtNumberEdit"));
    m_change.ok->setObjectName(QStringLiteral("cmdOKEdit"));
    connect(m_add.ok, &QPushButton::clicked, this, &NumberEntryDialog::addEnteredDraw);
    connect(m_change.ok, &QPushButton::clicked, this, &NumberEntryDialog::changeEnteredDraw);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panels);
}

NumberEntryDialog::Panel NumberEntryDialog::buildPanel(const char* name, const QString& bonusPrefix,
                                                       QPushButton* ok, const char* cancelName)
{
    Panel built;
    built.widget = new QWidget(m_panels);
    built.widget->setObjectName(QLatin1String(name));
    built.date = new DateField(built.widget);
    built.numbers = new QLineEdit(built.widget);
    keepToDrawEntry(*built.numbers);
    built.hint = new QLabel(kHint, built.widget);
    built.hint->setWordWrap(true);
    built.ok = ok;
    auto* bonusRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = new QLineEdit(built.widget);
        box->setObjectName(bonusPrefix + QString::number(i + 1));
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), box));
        box->setMaxLength(2);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
        bonusRow->addWidget(box);
        built.bonus[i] = box;
    }
    bonusRow->addStretch();
    built.bonusLabel = new QLabel(QStringLiteral("Bonus:"), built.widget);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), built.widget);
    cancel->setObjectName(QLatin1String(cancelName));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date:"), built.date);
    fields->addRow(built.hint);
    fields->addRow(QStringLiteral("Drawings:"), built.numbers);
    fields->addRow(built.bonusLabel, bonusRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(built.widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    m_panels->addWidget(built.widget);
    return built;
}

void NumberEntryDialog::showBonusOf(Panel& panel)
{
    const int bonusCount = m_editor.bonusCount();
    panel.bonusLabel->setVisible(bonusCount > 0);
    for (int i = 0; i < 2; ++i) {
        panel.bonus[i]->setVisible(i < bonusCount);
        panel.bonus[i]->setToolTip(QStringLiteral("Bonus number %1 of the draw, 01 to %2")
                                       .arg(i + 1)
                                       .arg(m_editor.ballCount(), 2, 10, QLatin1Char('0')));
    }
    panel.hint->setText(bonusCount == 0   ? kHint
                        : bonusCount == 1 ? kHint + QStringLiteral(", and the bonus number as 07")
                                          : kHint + QStringLiteral(", and the bonus numbers as 07 and 12"));
    // The bonus row takes room of its own.
    setFixedSize(357, bonusCount > 0 ? 215 : 177);
}

QStringList NumberEntryDialog::bonusTyped(const Panel& panel) const
{
    QStringList typed;
    for (int i = 0; i < m_editor.bonusCount() && i < 2; ++i) {
        typed << panel.bonus[i]->text();
    }
    return typed;
}

int NumberEntryDialog::showAdd()
{
    setWindowTitle(QStringLiteral("Add New"));
    m_mode = kAdd;
    m_add.date->setDate(QDate::currentDate());
    showBonusOf(m_add);
    m_panels->setCurrentWidget(m_add.widget);
    m_add.ok->setDefault(true);
    m_change.ok->setDefault(false);
    return exec();
}

int NumberEntryDialog::showChange(const QDate& date)
{
    setWindowTitle(QStringLiteral("Edit Number"));
    m_mode = kChange;
    m_change.date->setDate(date);
    showBonusOf(m_change);
    m_panels->setCurrentWidget(m_change.widget);
    m_change.ok->setDefault(true);
    m_add.ok->setDefault(false);
    return exec();
}

void NumberEntryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    (m_mode == kAdd ? m_add.numbers : m_change.numbers)->setFocus();
}

void NumberEntryDialog::addEnteredDraw()
{
    if (m_editor.addDraw(m_add.date->date(), m_add.numbers->text(), bonusTyped(m_add), this)) {
        accept();
    }
}

void NumberEntryDialog::changeEnteredDraw()
{
    if (m_editor.changeDraw(m_change.date->date(), m_change.numbers->text(), bonusTyped(m_change), this)) {
        accept();
    }
}

} // namespace kw::app
