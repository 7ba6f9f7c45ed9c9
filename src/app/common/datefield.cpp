#include "app/common/datefield.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

namespace kw::app {

DateField::DateField(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_calendarButton(new QToolButton(this))
{
    m_edit->setObjectName(QStringLiteral("dateText"));
    // Digits only, the hyphens in place: each digit typed fills the next place.
    m_edit->setInputMask(QStringLiteral("9999-99-99;_"));
    m_edit->setMinimumWidth(m_edit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 16);
    setFocusProxy(m_edit);

    m_calendarButton->setObjectName(QStringLiteral("dateCalendar"));
    m_calendarButton->setText(QStringLiteral("..."));
    m_calendarButton->setToolTip(tr("Pick the date from a calendar"));
    m_calendarButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_calendarButton);
    auto* calendar = new QCalendarWidget(menu);
    calendar->setGridVisible(true);
    auto* holder = new QWidgetAction(menu);
    holder->setDefaultWidget(calendar);
    menu->addAction(holder);
    m_calendarButton->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, calendar] {
        if (date().isValid()) {
            calendar->setSelectedDate(date());
        }
    });
    connect(calendar, &QCalendarWidget::clicked, this, [this, menu](const QDate& picked) {
        setDate(picked);
        menu->close();
    });
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        if (const QDate typed = date(); typed.isValid()) {
            emit dateChanged(typed);
        }
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_calendarButton);
}

QDate DateField::date() const
{
    return QDate::fromString(m_edit->text(), Qt::ISODate);
}

void DateField::setDate(const QDate& date)
{
    m_edit->setText(date.toString(Qt::ISODate));
}

} // namespace kw::app
