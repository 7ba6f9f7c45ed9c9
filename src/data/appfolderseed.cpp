#include "data/appfolderseed.h"

#include "core/model/failure.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kw::data {

namespace {

bool belongsToUser(const QString& relativePath)
{
    return relativePath.startsWith(QLatin1String("data/"));
}

bool sameFile(const QFileInfo& a, const QFileInfo& b)
{
    return a.size() == b.size() && a.lastModified() == b.lastModified();
}

void copyFile(const QFileInfo& source, const QString& targetPath)
{
    QFile in(source.filePath());
    if (!in.open(QIODevice::ReadOnly)) {
        throw Failure(QStringLiteral("The installed file %1 cannot be read: %2")
                          .arg(source.filePath(), in.errorString()));
    }
    QSaveFile out(targetPath);
    bool written = out.open(QIODevice::WriteOnly);
    while (written && !in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        written = !block.isEmpty() && out.write(block) == block.size();
    }
    if (!written || !out.commit()) {
        throw Failure(QStringLiteral("The file %1 cannot be written: %2").arg(targetPath, out.errorString()));
    }
    // The copy takes the seed's time, so the next start sees it as up to date.
    QFile copy(targetPath);
    if (copy.open(QIODevice::ReadOnly)) {
        copy.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);
    }
}

} // namespace

void seedAppFolder(const QString& seedDir, const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        throw Failure(QStringLiteral("The folder %1 cannot be created.").arg(folder));
    }
    const QDir seed(seedDir);
    if (seedDir.isEmpty() || !seed.exists()) {
        return;
    }
    const QDir target(folder);
    QDirIterator files(seedDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo source(files.next());
        const QString relativePath = seed.relativeFilePath(source.filePath());
        const QFileInfo existing(target.filePath(relativePath));
        if (existing.exists() && (belongsToUser(relativePath) || sameFile(source, existing))) {
            continue;
        }
        if (!QDir().mkpath(existing.absolutePath())) {
            throw Failure(QStringLiteral("The folder %1 cannot be created.").arg(existing.absolutePath()));
        }
        copyFile(source, existing.filePath());
    }
}

} // namespace kw::data
