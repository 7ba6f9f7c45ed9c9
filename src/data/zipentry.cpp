#include "data/zipentry.h"

#include <memory>
#include <zip.h>

namespace kw::data {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

Failure failed(const QString& reason)
{
    return Failure(reason);
}

} // namespace

Expected<QByteArray> readZipEntry(const QByteArray& archive, const QString& suffix, qint64 largest)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    if (source == nullptr) {
        zip_error_fini(&error);
        return failed(QStringLiteral("the zip archive cannot be read"));
    }
    std::unique_ptr<zip_t, ArchiveCloser> zip(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!zip) {
        zip_source_free(source);
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return failed(QStringLiteral("the zip archive is damaged (%1)").arg(reason));
    }
    zip_error_fini(&error);

    zip_int64_t found = -1;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const QString name = QString::fromUtf8(zip_get_name(zip.get(), zip_uint64_t(index), 0));
        if (name.endsWith(suffix, Qt::CaseInsensitive)) {
            if (found >= 0) {
                return failed(QStringLiteral("the zip archive holds more than one %1 file").arg(suffix));
            }
            found = index;
        }
    }
    if (found < 0) {
        return failed(QStringLiteral("the zip archive holds no %1 file").arg(suffix));
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip.get(), zip_uint64_t(found), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        return failed(QStringLiteral("the zip archive is damaged"));
    }
    if (stat.size > zip_uint64_t(largest)) {
        return failed(QStringLiteral("the file in the zip archive is larger than %1 bytes").arg(largest));
    }
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(zip.get(), zip_uint64_t(found), 0));
    if (!file) {
        return failed(QStringLiteral("the file in the zip archive cannot be unpacked"));
    }
    QByteArray bytes;
    bytes.resize(qsizetype(stat.size));
    // The size is the archive's word: reading goes on until the data ends, never past the size asked.
    zip_int64_t total = 0;
    while (total < zip_int64_t(stat.size)) {
        const zip_int64_t read =
            zip_fread(file.get(), bytes.data() + total, zip_uint64_t(zip_int64_t(stat.size) - total));
        if (read < 0) {
            return failed(QStringLiteral("the file in the zip archive is damaged"));
        }
        if (read == 0) {
            break;
        }
        total += read;
    }
    if (total != zip_int64_t(stat.size)) {
        return failed(QStringLiteral("the file in the zip archive is damaged"));
    }
    return bytes;
}

} // namespace kw::data
