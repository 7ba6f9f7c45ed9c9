#include "app/common/messageboxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace kw::app {

namespace {

MessageBoxes::Hook& hook()
{
    static MessageBoxes::Hook instance;
    return instance;
}

QMessageBox::Icon iconOf(MessageBoxes::Kind kind)
{
    switch (kind) {
    case MessageBoxes::Kind::Information:
        return QMessageBox::Information;
    case MessageBoxes::Kind::Confirmation:
        return QMessageBox::Question;
    case MessageBoxes::Kind::Warning:
        return QMessageBox::Warning;
    case MessageBoxes::Kind::Error:
        break;
    }
    return QMessageBox::Critical;
}

bool show(QWidget* parent, MessageBoxes::Kind kind, const QString& text)
{
    if (hook()) {
        return hook()(kind, text);
    }
    const auto buttons = kind == MessageBoxes::Kind::Confirmation
                             ? QMessageBox::Ok | QMessageBox::Cancel
                             : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox box(iconOf(kind), QCoreApplication::translate("MessageBoxes", "Information"), text, buttons,
                    parent);
    return box.exec() == QMessageBox::Ok;
}

} // namespace

void MessageBoxes::setHook(Hook newHook)
{
    hook() = std::move(newHook);
}

void MessageBoxes::information(QWidget* parent, const QString& text)
{
    show(parent, Kind::Information, text);
}

bool MessageBoxes::confirm(QWidget* parent, const QString& text)
{
    return show(parent, Kind::Confirmation, text);
}

void MessageBoxes::error(QWidget* parent, const QString& text)
{
    show(parent, Kind::Error, text);
}

void MessageBoxes::warning(QWidget* parent, const QString& text)
{
    show(parent, Kind::Warning, text);
}

} // namespace kw::app
