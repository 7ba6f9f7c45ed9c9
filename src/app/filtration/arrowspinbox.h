#pragma once

#include <QSpinBox>

namespace kw::app {

/// A spin edit whose value changes by its arrows (and the arrow keys) only; nothing can be typed.
class ArrowSpinBox : public QSpinBox {
    Q_OBJECT

public:
    ArrowSpinBox(int minimum, int maximum, int value, QWidget* parent);
};

} // namespace kw::app
