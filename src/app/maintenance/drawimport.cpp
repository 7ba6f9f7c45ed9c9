#include "app/maintenance/drawimport.h"

#include "app/common/appcontext.h"
#include "app/common/coretext.h"
#include "app/common/filedialogs.h"
#include "app/common/messageboxes.h"
#include "workspace/operations/drawimport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kw::app {

namespace {

QString text(const char* english)
{
    return QCoreApplication::translate("DrawImport", english);
}

} // namespace

QString drawCountText(int count)
{
    return count == 1 ? text(QT_TRANSLATE_NOOP("DrawImport", "1 draw"))
                      : text(QT_TRANSLATE_NOOP("DrawImport", "%L1 draws")).arg(count);
}

int importDrawFile(AppContext& context, QWidget* parent, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBoxes::error(parent, text(QT_TRANSLATE_NOOP("DrawImport", "The file %1 cannot be read: %2"))
                                        .arg(path, file.errorString()));
        return 0;
    }
    const QByteArray bytes = file.readAll();
    const Game& game = context.game();
    const Expected<Expected<maintenance::ImportCount>> import = workspace::importDrawHistory(
        context.workspace(), game, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!import) {
        MessageBoxes::error(parent, shownText(import.failure()));
        return 0;
    }
    if (!*import) {
        MessageBoxes::error(parent, text(QT_TRANSLATE_NOOP("DrawImport", "%1: %2; nothing was imported."))
                                        .arg(QDir::toNativeSeparators(path), shownText(import->failure())));
        return 0;
    }
    const maintenance::ImportCount count = import->value();
    const QString name = QString::fromStdString(game.displayName);
    MessageBoxes::information(
        parent, count.skipped > 0
                    ? text(QT_TRANSLATE_NOOP("DrawImport", "Imported %1 into %2; skipped %3 already stored."))
                          .arg(drawCountText(count.imported), name, drawCountText(count.skipped))
                    : text(QT_TRANSLATE_NOOP("DrawImport", "Imported %1 into %2."))
                          .arg(drawCountText(count.imported), name));
    return count.imported;
}

int chooseAndImportDrawFile(AppContext& context, QWidget* parent)
{
    static QString lastFolder = QDir::homePath();
    const QString path = FileDialogs::openFileName(
        parent, text(QT_TRANSLATE_NOOP("DrawImport", "Import Draws")),
        text(QT_TRANSLATE_NOOP("DrawImport", "Draw files (*.csv);;All files (*)")), lastFolder);
    if (path.isEmpty()) {
        return 0;
    }
    lastFolder = QFileInfo(path).absolutePath();
    return importDrawFile(context, parent, path);
}

} // namespace kw::app
