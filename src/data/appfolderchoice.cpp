#include "data/appfolderchoice.h"

#include "data/appfolderseed.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kw::data {

AppFolderChoice::AppFolderChoice(QString folder, QString seed)
    : m_folder(std::move(folder)), m_seed(std::move(seed))
{
}

AppFolderChoice AppFolderChoice::choose(const QString& appDirArgument, const QString& executableDir)
{
    if (!appDirArgument.isEmpty()) {
        return AppFolderChoice(appDirArgument, QString());
    }
    const QString perUser = perUserFolder();
    if (isPortable(executableDir) || perUser.isEmpty()) {
        return AppFolderChoice(executableDir, QString());
    }
    return AppFolderChoice(perUser, installedSeed(executableDir));
}

void AppFolderChoice::prepare() const
{
    if (isPerUser()) {
        seedAppFolder(m_seed, m_folder);
    }
}

bool AppFolderChoice::isPortable(const QString& dir)
{
    const QFileInfo folder(dir);
    const QFileInfo data(QDir(dir).filePath(QStringLiteral("data")));
    return data.isDir() && data.isWritable() && folder.isWritable();
}

QString AppFolderChoice::perUserFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("Kestrelwing"));
}

QString AppFolderChoice::installedSeed(const QString& executableDir)
{
    return QDir::cleanPath(QDir(executableDir).filePath(QStringLiteral("../share/kestrelwing")));
}

} // namespace kw::data
