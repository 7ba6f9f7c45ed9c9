#pragma once

#include <QSize>

class QWidget;

namespace kw::app {

/// Gives a window of its own the size it wants, or as much of the screen it opens on as there is
/// room for, whichever is smaller (never below its minimum size): a window made for a large screen
/// still fits a small one whole.
void resizeToFit(QWidget& window, QSize wanted);

} // namespace kw::app
