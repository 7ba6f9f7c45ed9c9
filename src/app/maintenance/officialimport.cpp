#include "app/maintenance/officialimport.h"

#include "app/common/appcontext.h"
#include "app/common/filedialogs.h"
#include "app/common/messageboxes.h"
#include "workspace/operations/officialupdate.h"
#include "workspace/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kw::app {

namespace {

// The types that leave the format to the content, around one type per format.
const QString kAnyResultsFile =
    QStringLiteral("Results files, format told by the content (*.csv *.zip *.json *.txt)");
const QString kAnyFile = QStringLiteral("All files, format told by the content (*)");

} // namespace

int importOfficialResultsFile(AppContext& context, QWidget* parent, const QString& path,
                              std::optional<maintenance::OfficialFormat> format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBoxes::error(parent, QStringLiteral("The file %1 cannot be read: %2")
                                        .arg(QDir::toNativeSeparators(path), file.errorString()));
        return 0;
    }
    const Game& game = context.game();
    const Expected<Expected<workspace::OfficialUpdate>> update =
        workspace::importOfficialFile(context.workspace(), game, file.readAll(), format);
    if (!update) {
        MessageBoxes::error(parent, workspace::qtext(update.message()));
        return 0;
    }
    if (!*update) {
        MessageBoxes::error(parent, QStringLiteral("%1: %2.").arg(QDir::toNativeSeparators(path),
                                                                  workspace::qtext(update->message())));
        return 0;
    }
    const workspace::OfficialUpdate& stored = update->value();
    MessageBoxes::information(parent, QStringLiteral("%1: %2.").arg(QString::fromStdString(game.displayName),
                                                                    workspace::qtext(stored.summary())));
    return stored.added;
}

int chooseAndImportOfficialResultsFile(AppContext& context, QWidget* parent)
{
    static QString lastFolder = QDir::homePath();
    QStringList filters = {kAnyResultsFile};
    for (const maintenance::OfficialFormatFacts& facts : maintenance::officialFormats()) {
        filters << workspace::qtext(facts.fileFilter);
    }
    filters << kAnyFile;
    QString chosen = filters.front();
    const QString path = FileDialogs::openFileName(parent, QStringLiteral("Import Official Results File"),
                                                   filters.join(QStringLiteral(";;")), lastFolder, &chosen);
    if (path.isEmpty()) {
        return 0;
    }
    lastFolder = QFileInfo(path).absolutePath();
    std::optional<maintenance::OfficialFormat> format;
    for (const maintenance::OfficialFormatFacts& facts : maintenance::officialFormats()) {
        if (chosen == workspace::qtext(facts.fileFilter)) {
            format = facts.format;
        }
    }
    return importOfficialResultsFile(context, parent, path, format);
}

} // namespace kw::app
