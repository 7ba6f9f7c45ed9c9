#include "core/filtration/combinations/replacingfile.h"

#include "core/filtration/combinations/fileerror.h"

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kw::filtration {

ReplacingFile::ReplacingFile(std::filesystem::path target)
    : m_target(std::move(target)), m_temporary(temporaryPathFor(m_target))
{
    m_file = std::fopen(m_temporary.c_str(), "wb");
    if (m_file == nullptr) {
        throwFileError("Cannot create", m_temporary, errno);
    }
    std::setvbuf(m_file, nullptr, _IONBF, 0);
}

ReplacingFile::~ReplacingFile()
{
    discard();
}

std::filesystem::path ReplacingFile::temporaryPathFor(const std::filesystem::path& target)
{
    std::filesystem::path temporary = target;
    temporary += ".part";
    return temporary;
}

void ReplacingFile::write(const void* data, std::size_t size)
{
    if (m_file == nullptr) {
        throw std::logic_error("ReplacingFile::write after commit");
    }
    if (size != 0 && std::fwrite(data, 1, size, m_file) != size) {
        throwFileError("Cannot write", m_temporary, errno);
    }
}

void ReplacingFile::commit()
{
    if (m_file == nullptr) {
        throw std::logic_error("ReplacingFile::commit called twice");
    }
    std::FILE* file = m_file;
    m_file = nullptr;
    if (std::fclose(file) != 0) {
        const int error = errno;
        discard();
        throwFileError("Cannot write", m_temporary, error);
    }
    // Renaming a file over an existing one makes ext4 push the new file's data to disk before it
    // returns (its guard against empty files after a crash), which can cost as much as writing the
    // file. The old file is moved aside first instead, so that neither rename replaces anything,
    // and it is put back should the new one fail to take its place.
    std::error_code failure;
    std::filesystem::path aside = m_target;
    aside += ".old";
    bool movedAside = false;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(m_target, failure))) {
        std::filesystem::rename(m_target, aside, failure);
        movedAside = !failure;
    }
    std::filesystem::rename(m_temporary, m_target, failure);
    if (failure) {
        if (movedAside) {
            std::error_code ignored;
            std::filesystem::rename(aside, m_target, ignored);
        }
        discard();
        throwFileError("Cannot replace", m_target, failure.value());
    }
    m_temporary.clear();
    if (movedAside) {
        std::filesystem::remove(aside, failure);
    }
}

void ReplacingFile::discard() noexcept
{
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_temporary.empty()) {
        std::error_code ignored;
        std::filesystem::remove(m_temporary, ignored);
        m_temporary.clear();
    }
}

} // namespace kw::filtration
