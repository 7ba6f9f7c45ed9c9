#include "data/apppaths.h"

#include <QDir>

namespace kw::data {

AppPaths::AppPaths(QString root) : m_root(QDir::cleanPath(QDir(root).absolutePath())) {}

QString AppPaths::appDirArgument(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--app-dir") && i + 1 < arguments.size()) {
            return arguments.at(i + 1);
        }
        if (arg.startsWith(QLatin1String("--app-dir="))) {
            return arg.mid(10);
        }
    }
    return QString();
}

QString AppPaths::dataDir() const
{
    return m_root + QStringLiteral("/data");
}

QString AppPaths::lotteryDatabase() const
{
    return dataDir() + QStringLiteral("/db.sqlite");
}

QString AppPaths::settingsFile() const
{
    return dataDir() + QStringLiteral("/Drawbook.ini");
}

QString AppPaths::combinationFile() const
{
    return dataDir() + QStringLiteral("/zhtemp.tmp");
}

QString AppPaths::filterOutputFile() const
{
    return dataDir() + QStringLiteral("/zhtemp2.tmp");
}

QString AppPaths::workingCopy() const
{
    return dataDir() + QStringLiteral("/tteemmpp.tmp");
}

QString AppPaths::wheelDatabase() const
{
    return m_root + QStringLiteral("/RollMatrix/RollMatrix.sqlite");
}

QString AppPaths::splashPicture() const
{
    return m_root + QStringLiteral("/Image/Flash.bmp");
}

QString AppPaths::logoPicture() const
{
    return m_root + QStringLiteral("/Image/Logo.bmp");
}

QString AppPaths::helpIndex() const
{
    return m_root + QStringLiteral("/help/index.html");
}

QString AppPaths::instanceLockFile() const
{
    return dataDir() + QStringLiteral("/kestrelwing.lock");
}

bool AppPaths::ensureDataDir() const
{
    return QDir().mkpath(dataDir());
}

} // namespace kw::data
