#include "core/filtration/replacingfile.h"

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kw::filtration {

namespace {

[[noreturn]] void fail(const std::string& action, const std::filesystem::path& path, int error)
{
    throw std::runtime_error(action + " " + path.string() + ": " +
                             std::generic_category().message(error != 0 ? error : EIO));
}

} // namespace

ReplacingFile::ReplacingFile(std::filesystem::path target)
    : m_target(std::move(target)), m_temporary(temporaryPathFor(m_target))
{
    m_file = std::fopen(m_temporary.c_str(), "wb");
    if (m_file == nullptr) {
        fail("Cannot create", m_temporary, errno);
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
        fail("Cannot write", m_temporary, errno);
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
        fail("Cannot write", m_temporary, error);
    }
    std::error_code failure;
    std::filesystem::rename(m_temporary, m_target, failure);
    if (failure) {
        discard();
        fail("Cannot replace", m_target, failure.value());
    }
    m_temporary.clear();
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
