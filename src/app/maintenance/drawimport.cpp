#include "app/maintenance/drawimport.h"

#include "app/common/appcontext.h"
#include "app/common/filedialogs.h"
#include "app/common/messageboxes.h"
#include "core/model/failure.h"
#include "data/drawstore.h"
#include "workspace/operations/drawimport.h"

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
    workspace::DrawImport import;
    try {
        import = workspace::importDrawHistory(context.workspace(), game,
                                              std::string_view(text.constData(), std::size_t(text.size())));
    } catch (const Failure& error) {
        MessageBoxes::error(parent, QString::fromStdString(error.message()));
        return 0;
    }
    if (!import.ok()) {
        MessageBoxes::error(parent,
                            QStringLiteral("%1: %2; nothing was imported.")
                                .arg(QDir::toNativeSeparators(path), QString::fromStdString(import.error)));
        return 0;
    }
    const data::ImportCount count = import.count;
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
