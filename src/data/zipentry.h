#pragma once

#include "core/model/expected.h"

#include <QByteArray>
#include <QString>

struct zip;

namespace kw::data {

/// A zip archive held in memory, opened once, whose files are read by name: an operator's zipped
/// results file, or the parts of an .xlsx workbook.
class ZipArchive {
public:
    /// Opens the archive (the bytes are shared, not copied); fails for what is no zip archive or a
    /// damaged one, giving the reason.
    static Expected<ZipArchive> open(const QByteArray& bytes);

    ZipArchive(ZipArchive&& other) noexcept;
    ZipArchive& operator=(ZipArchive&& other) noexcept;
    ~ZipArchive();

    /// Whether the archive holds a file of this name (its path inside the archive, in any letter case).
    bool holds(const QString& name) const;
    /// The size of the file of this name once unpacked, as the archive gives it; -1 when it holds none.
    qint64 unpackedSize(const QString& name) const;

    /// The bytes of the file of this name (in any letter case), when it is at most `largest` bytes
    /// once unpacked; else the reason.
    Expected<QByteArray> file(const QString& name, qint64 largest) const;

    /// The bytes of the file whose name ends in `suffix` (in any letter case, such as ".csv"), when
    /// the archive holds exactly one such file and it is at most `largest` bytes once unpacked; else
    /// the reason.
    Expected<QByteArray> fileEndingIn(const QString& suffix, qint64 largest) const;

private:
    ZipArchive(QByteArray bytes, struct ::zip* archive);
    Expected<QByteArray> unpack(qint64 index, qint64 largest) const;

    QByteArray m_bytes; ///< what the archive reads from, kept while it is open
    struct ::zip* m_archive = nullptr;
};

} // namespace kw::data
