#include "core/filtration/combinations/combinationreader.h"

#include "core/filtration/combinations/fileerror.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#if defined(__linux__)
#include <fcntl.h>
#endif

namespace kw::filtration {

CombinationReader::CombinationReader(std::filesystem::path path, const RecordLayout& layout)
    : m_path(std::move(path)), m_layout(layout)
{
    m_file = std::fopen(m_path.c_str(), "rb");
    if (m_file == nullptr) {
        throwFileError("Cannot open", m_path, errno);
    }
    std::error_code failure;
    const std::uintmax_t bytes = std::filesystem::file_size(m_path, failure);
    if (failure) {
        std::fclose(m_file);
        m_file = nullptr;
        throwFileError("Cannot read", m_path, failure.value());
    }
    if (bytes % m_layout.size() != 0) {
        std::fclose(m_file);
        m_file = nullptr;
        throw RecordFileError::partialRecord(m_path, bytes, m_layout.size());
    }
    m_recordCount = bytes / m_layout.size();
}

CombinationReader::~CombinationReader()
{
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
}

void CombinationReader::adviseSequentialReads()
{
#if defined(__linux__)
    // Only advice: a file the system cannot advise on reads as well without it.
    posix_fadvise(fileno(m_file), 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
}

void CombinationReader::seek(std::uint64_t index)
{
    const std::uint64_t offset = index * m_layout.size();
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<long>::max()) ||
        std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0) {
        throwFileError("Cannot read", m_path, errno);
    }
    m_position = index;
}

std::size_t CombinationReader::readBytes(std::uint8_t* bytes, std::size_t records)
{
    const std::size_t size = m_layout.size();
    const std::size_t got = std::fread(bytes, size, records, m_file);
    if (got < records && std::ferror(m_file) != 0) {
        throwFileError("Cannot read", m_path, errno);
    }
    const std::size_t bad = firstInvalidRecord(bytes, got, m_layout);
    if (bad != got) {
        throw RecordFileError::invalidRecord(m_path, m_position + bad + 1, m_layout);
    }
    m_position += got;
    return got;
}

std::size_t CombinationReader::read(std::span<Combination> records)
{
    if (m_layout.size() != kRecordSize) {
        throw std::logic_error("six-number records read from a file of another layout");
    }
    return readBytes(reinterpret_cast<std::uint8_t*>(records.data()), records.size());
}

std::vector<Record> CombinationReader::readPage(std::uint64_t page, std::size_t pageSize)
{
    std::vector<Record> records;
    if (page == 0 || pageSize == 0) {
        return records;
    }
    const std::uint64_t first = (page - 1) * pageSize;
    if (first >= m_recordCount) {
        return records;
    }
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(pageSize, m_recordCount - first));
    std::vector<std::uint8_t> bytes(wanted * m_layout.size());
    seek(first);
    const std::size_t got = readBytes(bytes.data(), wanted);
    for (std::size_t i = 0; i < got; ++i) {
        records.push_back(Record::load(bytes.data() + i * m_layout.size(), m_layout));
    }
    return records;
}

std::uint64_t CombinationReader::recordCountOf(const std::filesystem::path& path, std::size_t recordSize)
{
    std::error_code failure;
    const std::uintmax_t bytes = std::filesystem::file_size(path, failure);
    return failure ? 0 : bytes / recordSize;
}

} // namespace kw::filtration
