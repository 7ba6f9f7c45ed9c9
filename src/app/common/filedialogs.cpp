#include "app/common/filedialogs.h"

#include "app/common/messageboxes.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace kw::app {

namespace {

FileDialogs::ChoosingHook& hook()
{
    static FileDialogs::ChoosingHook instance;
    return instance;
}

// The extension a file type such as "*.png" or "Pictures (*.png)" gives a name typed without one.
QString suffixOf(const QString& filter)
{
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0) {
        return {};
    }
    QString suffix = filter.mid(star + 2);
    const qsizetype end = suffix.indexOf(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    return end < 0 ? suffix : suffix.left(end);
}

} // namespace

void FileDialogs::setHook(Hook newHook)
{
    if (!newHook) {
        hook() = {};
        return;
    }
    hook() = [newHook](Mode mode, const QString& title, const QString&) {
        return Choice{newHook(mode, title), {}};
    };
}

void FileDialogs::setChoosingHook(ChoosingHook newHook)
{
    hook() = std::move(newHook);
}

QString FileDialogs::openFileName(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& folder, QString* chosenFilter)
{
    if (hook()) {
        const Choice choice = hook()(Mode::Open, title, filter);
        if (chosenFilter && !choice.filter.isEmpty()) {
            *chosenFilter = choice.filter;
        }
        return choice.name;
    }
    return QFileDialog::getOpenFileName(parent, title, folder, filter, chosenFilter);
}

QString FileDialogs::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& defaultSuffix)
{
    Choice choice;
    if (hook()) {
        choice = hook()(Mode::Save, title, filter);
    } else {
        QFileDialog dialog(parent, title, QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // The name typed gets the extension of the type chosen, as the name below does.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, defaultSuffix](const QString& type) {
                             const QString suffix = suffixOf(type);
                             dialog.setDefaultSuffix(suffix.isEmpty() ? defaultSuffix : suffix);
                         });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        choice = {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
    }
    QString name = choice.name;
    if (name.isEmpty()) {
        return {};
    }
    const QString chosenType =
        choice.filter.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : choice.filter;
    const QString suffix = suffixOf(chosenType).isEmpty() ? defaultSuffix : suffixOf(chosenType);
    if (QFileInfo(name).suffix().isEmpty() && !suffix.isEmpty()) {
        name += QLatin1Char('.') + suffix;
    }
    if (QFileInfo::exists(name) &&
        !MessageBoxes::confirm(
            parent,
            QCoreApplication::translate(
                "FileDialogs", "A file already exists there. \nDo you really want to replace it?  "))) {
        return {};
    }
    return name;
}

} // namespace kw::app
