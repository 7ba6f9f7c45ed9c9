#include "app/filtration/numberpanel.h"

#include <QMouseEvent>

namespace kw::app {

NumberPanel::NumberPanel(int number, const Look& look, const QString& name, QWidget* parent)
    : QLabel(QString::number(number), parent), m_number(number), m_look(look)
{
    setObjectName(name + QString::number(number));
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setSide(kSize);
    setCursor(Qt::PointingHandCursor);
    applyLook();
}

void NumberPanel::setSide(int side)
{
    setFixedSize(side, side);
    QFont bold = font();
    bold.setBold(true);
    // 12-point captions in the panels of 22 pixels; smaller panels, smaller captions.
    bold.setPointSize(12 - (kSize - side) * 3 / 4);
    setFont(bold);
}

void NumberPanel::setSelected(bool selected)
{
    if (m_selected != selected) {
        m_selected = selected;
        applyLook();
    }
}

void NumberPanel::applyLook()
{
    QPalette colours = palette();
    // The disabled caption keeps the style's greyed colour, so numbers that cannot be picked look so.
    const QColor caption = m_selected ? m_look.selectedCaption : m_look.normalCaption;
    colours.setColor(QPalette::Active, QPalette::WindowText, caption);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, caption);
    colours.setColor(QPalette::Window, m_selected ? m_look.selectedPanel : m_look.normalPanel);
    setPalette(colours);
    setFrameShadow(m_selected ? QFrame::Sunken : QFrame::Raised);
}

void NumberPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked(m_number);
    }
}

} // namespace kw::app
