#include "app/maintenance/officialimport.h"

#include "app/common/appcontext.h"
#include "app/common/coretext.h"
#include "app/common/filedialogs.h"
#include "app/common/messageboxes.h"
#include "workspace/operations/officialupdate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kw::app {

namespace {

// The first type, which leaves the format to the content: every pattern of the operators' types.
QString anyResultsFile()
{
    QStringList patterns;
    for (const maintenance::OfficialFormatFacts& facts : maintenance::officialFormats()) {
        const QString type = QString::fromUtf8(facts.fileFilter.english);
        for (const QString& pattern :
             type.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0).split(QLatin1Char(' '))) {
            if (!pattern.isEmpty() && !patterns.contains(pattern)) {
                patterns << pattern;
            }
        }
    }
    patterns << QStringLiteral("*.txt");
    return QCoreApplication::translate("OfficialImport", "Results files, format told by the content (%1)")
        .arg(patterns.join(QLatin1Char(' ')));
}

// A message of the layers below as a sentence: some end with their full stop, others without.
QString sentence(const QString& text)
{
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

} // namespace

int importOfficialResultsFile(AppContext& context, QWidget* parent, const QString& path,
                              std::optional<maintenance::OfficialFormat> format)
{
    const Game& game = context.game();
    // Read by the workspace, which takes a results file up to a size that fits any and refuses what
    // is no regular file (a folder, a device, a named pipe) before it reads it.
    const Expected<Expected<workspace::OfficialUpdate>> update =
        workspace::importOfficialFileAt(context.workspace(), game, path, format);
    if (!update) {
        MessageBoxes::error(parent, shownText(update.failure()));
        return 0;
    }
    if (!*update) {
        // A file that cannot be read is named by its message; what its content lacks is not.
        const QString message = shownText(update->failure());
        MessageBoxes::warning(parent, message.contains(path)
                                          ? sentence(message)
                                          : QCoreApplication::translate("OfficialImport", "%1: %2")
                                                .arg(QDir::toNativeSeparators(path), sentence(message)));
        return 0;
    }
    const workspace::OfficialUpdate& stored = update->value();
    const QString done =
        QStringLiteral("%1: %2.").arg(QString::fromStdString(game.displayName), shownText(stored.summary()));
    if (stored.gap) {
        MessageBoxes::warning(parent, done + QLatin1Char('\n') + shownText(stored.gap->warning()));
    } else {
        MessageBoxes::information(parent, done);
    }
    return stored.added;
}

int chooseAndImportOfficialResultsFile(AppContext& context, QWidget* parent)
{
    static QString lastFolder = QDir::homePath();
    QStringList filters = {anyResultsFile()};
    for (const maintenance::OfficialFormatFacts& facts : maintenance::officialFormats()) {
        filters << shownText(facts.fileFilter);
    }
    filters << QCoreApplication::translate("OfficialImport", "All files, format told by the content (*)");
    QString chosen = filters.front();
    const QString path = FileDialogs::openFileName(
        parent, QCoreApplication::translate("OfficialImport", "Import Official Results File"),
        filters.join(QStringLiteral(";;")), lastFolder, &chosen);
    if (path.isEmpty()) {
        return 0;
    }
    lastFolder = QFileInfo(path).absolutePath();
    std::optional<maintenance::OfficialFormat> format;
    for (const maintenance::OfficialFormatFacts& facts : maintenance::officialFormats()) {
        if (chosen == shownText(facts.fileFilter)) {
            format = facts.format;
        }
    }
    return importOfficialResultsFile(context, parent, path, format);
}

} // namespace kw::app
