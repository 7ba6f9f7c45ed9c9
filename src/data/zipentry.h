#pragma once

#include <QByteArray>
#include <QString>

namespace kw::data {

/// A file taken out of a zip archive, or why it could not be.
struct ZipEntry {
    QByteArray bytes;
    QString error; ///< empty when the file was read

    bool ok() const { return error.isEmpty(); }
};

/// The file of the archive whose name ends in `suffix` (in any letter case, such as ".csv"), when the
/// archive holds exactly one such file. A damaged archive, none or several such files, or a file
/// larger than `largest` bytes once unpacked give the reason instead.
ZipEntry readZipEntry(const QByteArray& archive, const QString& suffix, qint64 largest);

} // namespace kw::data
