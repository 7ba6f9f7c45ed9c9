#include "app/common/filedialogs.h"

#include "app/common/messageboxes.h"

#include <QFileDialog>
#include <QFileInfo>

namespace kw::app {

namespace {

FileDialogs::Hook& hook()
{
    static FileDialogs::Hook instance;
    return instance;
}

} // namespace

void FileDialogs::setHook(Hook newHook)
{
    hook() = std::move(newHook);
}

QString FileDialogs::openFileName(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& folder, QString* chosenFilter)
{
    if (hook()) {
        return hook()(Mode::Open, title);
    }
    return QFileDialog::getOpenFileName(parent, title, folder, filter, chosenFilter);
}

QString FileDialogs::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& defaultSuffix)
{
    QString name;
    if (hook()) {
        name = hook()(Mode::Save, title);
    } else {
        QFileDialog dialog(parent, title, QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        name = dialog.selectedFiles().constFirst();
    }
    if (name.isEmpty()) {
        return {};
    }
    if (QFileInfo(name).suffix().isEmpty() && !defaultSuffix.isEmpty()) {
        name += QLatin1Char('.') + defaultSuffix;
    }
    if (QFileInfo::exists(name) &&
        !MessageBoxes::confirm(
            parent, QStringLiteral("A file already exists there. \nDo you really want to replace it?  "))) {
        return {};
    }
    return name;
}

} // namespace kw::app
