#include "data/zipentry.h"

#include <limits>
#include <memory>
#include <utility>
#include <zip.h>

namespace kw::data {

namespace {

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

} // namespace

ZipArchive::ZipArchive(QByteArray bytes, zip_t* archive) : m_bytes(std::move(bytes)), m_archive(archive) {}

ZipArchive::ZipArchive(ZipArchive&& other) noexcept
    : m_bytes(std::move(other.m_bytes)), m_archive(std::exchange(other.m_archive, nullptr))
{
}

ZipArchive& ZipArchive::operator=(ZipArchive&& other) noexcept
{
    if (this != &other) {
        if (m_archive != nullptr) {
            zip_discard(m_archive);
        }
        m_bytes = std::move(other.m_bytes);
        m_archive = std::exchange(other.m_archive, nullptr);
    }
    return *this;
}

ZipArchive::~ZipArchive()
{
    if (m_archive != nullptr) {
        zip_discard(m_archive);
    }
}

Expected<ZipArchive> ZipArchive::open(const QByteArray& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (source == nullptr) {
        zip_error_fini(&error);
        return Failure(QStringLiteral("the zip archive cannot be read"));
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (archive == nullptr) {
        zip_source_free(source);
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return Failure(QStringLiteral("the zip archive is damaged (%1)").arg(reason));
    }
    zip_error_fini(&error);
    return ZipArchive(bytes, archive);
}

bool ZipArchive::holds(const QString& name) const
{
    return zip_name_locate(m_archive, name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

qint64 ZipArchive::unpackedSize(const QString& name) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_archive, name.toUtf8().constData(), ZIP_FL_NOCASE, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
        return -1;
    }
    return stat.size > zip_uint64_t(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                        : qint64(stat.size);
}

Expected<QByteArray> ZipArchive::file(const QString& name, qint64 largest) const
{
    const zip_int64_t index = zip_name_locate(m_archive, name.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0) {
        return Failure(QStringLiteral("the zip archive holds no file %1").arg(name));
    }
    return unpack(index, largest);
}

Expected<QByteArray> ZipArchive::fileEndingIn(const QString& suffix, qint64 largest) const
{
    zip_int64_t found = -1;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const QString name = QString::fromUtf8(zip_get_name(m_archive, zip_uint64_t(index), 0));
        if (name.endsWith(suffix, Qt::CaseInsensitive)) {
            if (found >= 0) {
                return Failure(QStringLiteral("the zip archive holds more than one %1 file").arg(suffix));
            }
            found = index;
        }
    }
    if (found < 0) {
        return Failure(QStringLiteral("the zip archive holds no %1 file").arg(suffix));
    }
    return unpack(found, largest);
}

Expected<QByteArray> ZipArchive::unpack(qint64 index, qint64 largest) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        return Failure(QStringLiteral("the zip archive is damaged"));
    }
    if (stat.size > zip_uint64_t(largest)) {
        return Failure(QStringLiteral("the file in the zip archive is larger than %1 bytes").arg(largest));
    }
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(m_archive, zip_uint64_t(index), 0));
    if (!file) {
        return Failure(QStringLiteral("the file in the zip archive cannot be unpacked"));
    }
    QByteArray bytes;
    bytes.resize(qsizetype(stat.size));
    // The size is the archive's word: reading goes on until the data ends, never past the size asked.
    zip_int64_t total = 0;
    while (total < zip_int64_t(stat.size)) {
        const zip_int64_t read =
            zip_fread(file.get(), bytes.data() + total, zip_uint64_t(zip_int64_t(stat.size) - total));
        if (read < 0) {
            return Failure(QStringLiteral("the file in the zip archive is damaged"));
        }
        if (read == 0) {
            break;
        }
        total += read;
    }
    if (total != zip_int64_t(stat.size)) {
        return Failure(QStringLiteral("the file in the zip archive is damaged"));
    }
    return bytes;
}

} // namespace kw::data
