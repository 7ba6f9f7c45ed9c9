#include "app/maintenance/officialimport.h"

#include "app/common/appcontext.h"
#include "app/common/filedialogs.h"
#include "app/common/messageboxes.h"
#include "core/model/failure.h"
#include "workspace/operations/officialupdate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kw::app {

namespace {

struct FileType {
    const char* filter;
    std::optional<maintenance::OfficialFormat> format;
};

const FileType kFileTypes[] = {
    {"Results files, format told by the content (*.csv *.zip *.json *.txt)", std::nullopt},
    {"BCLC Lotto 6/49 (649.csv 649.zip *.csv *.zip)", maintenance::OfficialFormat::Bclc},
    {"UK National Lottery draw history (*.csv)", maintenance::OfficialFormat::Uk},
    {"CAIXA Mega-Sena results (*.json)", maintenance::OfficialFormat::Caixa},
    {"Tattslotto results (*.csv)", maintenance::OfficialFormat::Tatts},
    {"lotto.pl results (*.json)", maintenance::OfficialFormat::LottoPl},
    {"Lotto Texas winning numbers (*.csv)", maintenance::OfficialFormat::Texas},
    {"dhlottery Lotto 6/45 results (*.json)", maintenance::OfficialFormat::DhLottery},
    {"All files, format told by the content (*)", std::nullopt},
};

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
    workspace::OfficialUpdate update;
    try {
        update = workspace::importOfficialFile(context.workspace(), game, file.readAll(), format);
    } catch (const Failure& error) {
        MessageBoxes::error(parent, QString::fromStdString(error.message()));
        return 0;
    }
    if (!update.ok()) {
        MessageBoxes::error(parent, QStringLiteral("%1: %2.").arg(QDir::toNativeSeparators(path),
                                                                  QString::fromStdString(update.error)));
        return 0;
    }
    MessageBoxes::information(parent,
                              QStringLiteral("%1: %2.").arg(QString::fromStdString(game.displayName),
                                                            QString::fromStdString(update.summary())));
    return update.added;
}

int chooseAndImportOfficialResultsFile(AppContext& context, QWidget* parent)
{
    static QString lastFolder = QDir::homePath();
    QStringList filters;
    for (const FileType& type : kFileTypes) {
        filters << QString::fromLatin1(type.filter);
    }
    QString chosen = filters.front();
    const QString path = FileDialogs::openFileName(parent, QStringLiteral("Import Official Results File"),
                                                   filters.join(QStringLiteral(";;")), lastFolder, &chosen);
    if (path.isEmpty()) {
        return 0;
    }
    lastFolder = QFileInfo(path).absolutePath();
    std::optional<maintenance::OfficialFormat> format;
    for (const FileType& type : kFileTypes) {
        if (chosen == QLatin1String(type.filter)) {
            format = type.format;
        }
    }
    return importOfficialResultsFile(context, parent, path, format);
}

} // namespace kw::app
