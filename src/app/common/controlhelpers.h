#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace kw::app {

/// Gives a control the object name the program has always used for it (tests and the filter file
/// find controls by these names) and returns it.
template <typename T> T* named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

/// A named push button that leaves Enter alone: the program's dialogs have no default button.
inline QPushButton* namedButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = named(new QPushButton(text, parent), name);
    button->setAutoDefault(false);
    return button;
}

/// Places a dialog in the middle of its owner's window; a dialog without owner stays where it is.
inline void centreOnOwnerWindow(QWidget* dialog)
{
    if (const QWidget* owner = dialog->parentWidget()) {
        dialog->move(owner->window()->geometry().center() - dialog->rect().center());
    }
}

} // namespace kw::app
