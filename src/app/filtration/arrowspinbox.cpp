#include "app/filtration/arrowspinbox.h"

#include <QLineEdit>

namespace kw::app {

ArrowSpinBox::ArrowSpinBox(int minimum, int maximum, int value, QWidget* parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setValue(value);
    lineEdit()->setReadOnly(true);
}

} // namespace kw::app
