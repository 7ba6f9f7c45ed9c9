#include "app/maintenance/drawimport.h"

#include "app/common/appcontext.h"
#include "app/common/filedialogs.h"
#include "app/common/messageboxes.h"
#include "workspace/operations/drawimport.h"
#include "workspace/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kw::app {

namespace {

QString draws(int count)
{
    return count == 1 ? QStringLiteral("1 draw") : QStringLiteral("%1 draws").arg(count);
}

} // namespace

int importDrawFile(AppContext& context, QWidget* parent, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBoxes::error(parent,
                            QStringLiteral("The file %1 cannot be read: %2").arg(path, file.errorString()));
        return 0;
    }
    const QByteArray text = file.readAll();
    const Game& game = context.game();
    const Expected<Expected<maintenance::ImportCount>> import = workspace::importDrawHistory(
        context.workspace(), game, std::string_view(text.constData(), std::size_t(text.size())));
    if (!import) {
        MessageBoxes::error(parent, workspace::qtext(import.message()));
        return 0;
    }
    if (!*import) {
        MessageBoxes::error(parent,
                            QStringLiteral("%1: %2; nothing was imported.")
                                .arg(QDir::toNativeSeparators(path), workspace::qtext(import->message())));
        return 0;
    }
    const maintenance::ImportCount count = import->value();
    QString summary = QStringLiteral("Imported %1 into %2")
                          .arg(draws(count.imported), QString::fromStdString(game.displayName));
    if (count.skipped > 0) {
        summary += QStringLiteral("; skipped %1 already stored").arg(draws(count.skipped));
    }
    MessageBoxes::information(parent, summary + QLatin1Char('.'));
    return count.imported;
}

int chooseAndImportDrawFile(AppContext& context, QWidget* parent)
{
    static QString lastFolder = QDir::homePath();
    const QString path =
        FileDialogs::openFileName(parent, QStringLiteral("Import Draws"),
                                  QStringLiteral("Draw files (*.csv);;All files (*)"), lastFolder);
    if (path.isEmpty()) {
        return 0;
    }
    lastFolder = QFileInfo(path).absolutePath();
    return importDrawFile(context, parent, path);
}

} // namespace kw::app
