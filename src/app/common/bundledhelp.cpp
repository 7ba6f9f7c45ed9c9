#include "app/common/bundledhelp.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kw::app {

namespace {

const QString kBundledHelp = QStringLiteral(":/help");

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        throw Failure(QCoreApplication::translate("BundledHelp", "The folder %1 cannot be created.")
                          .arg(QFileInfo(path).absolutePath()));
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit()) {
        throw Failure(QCoreApplication::translate("BundledHelp", "The file %1 cannot be written: %2")
                          .arg(path, out.errorString()));
    }
}

} // namespace

void installBundledHelp(const QString& helpDir)
{
    const QDir bundled(kBundledHelp);
    const QDir target(helpDir);
    QDirIterator pages(kBundledHelp, QDir::Files, QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        const QString page = pages.next();
        const QString path = target.filePath(bundled.relativeFilePath(page));
        const QByteArray content = contentOf(page);
        const QFileInfo existing(path);
        if (existing.exists() && existing.size() == content.size() && contentOf(path) == content) {
            continue;
        }
        writeFile(path, content);
    }
}

QString helpIndexIn(const QString& helpIndex, const QString& language)
{
    if (language.isEmpty()) {
        return helpIndex;
    }
    const QFileInfo english(helpIndex);
    const QString translated = english.dir().filePath(language + QLatin1Char('/') + english.fileName());
    return QFileInfo(translated).isFile() ? translated : helpIndex;
}

} // namespace kw::app
