#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>

namespace kw::filtration {

/// A file written under a temporary name beside its target and renamed over the target only when
/// commit() succeeds, so that a failed or abandoned write never costs the previous content.
/// Destroying it uncommitted removes the temporary file.
class ReplacingFile {
public:
    /// Creates the temporary file; throws std::runtime_error when it cannot.
    explicit ReplacingFile(std::filesystem::path target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    /// Writes the bytes unbuffered; callers hand in large blocks. Throws std::runtime_error on failure.
    void write(const void* data, std::size_t size);

    /// Closes the file and renames it over the target; throws std::runtime_error on failure.
    void commit();

    const std::filesystem::path& target() const { return m_target; }

    /// The temporary name used for a target.
    static std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

private:
    void discard() noexcept;

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::FILE* m_file = nullptr;
};

} // namespace kw::filtration
