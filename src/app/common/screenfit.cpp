#include "app/common/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kw::app {

void resizeToFit(QWidget& window, QSize wanted)
{
    // The screen of the window it opens over, else the primary one.
    const QWidget* over = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 0.95);
    }
    window.resize(wanted.expandedTo(window.minimumSize()));
}

} // namespace kw::app
