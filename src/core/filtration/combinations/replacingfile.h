#pragma once

#include "core/filtration/combinations/scratchfile.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>

namespace kw::filtration {

/// A file written under a temporary name beside its target (a ScratchFile of its own, so that runs
/// writing one target at once never share it) and renamed over the target only when commit()
/// succeeds, so that a failed or abandoned write never costs the previous content. Destroying it
/// uncommitted removes the temporary file. A save interrupted by a kill is put right first.
class ReplacingFile {
public:
    /// Creates the temporary file; throws Failure when it cannot.
    explicit ReplacingFile(std::filesystem::path target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    /// Writes the bytes unbuffered; callers hand in large blocks. Throws Failure on failure.
    void write(const void* data, std::size_t size);

    /// Closes the file and renames it over the target; throws Failure on failure.
    void commit();

    const std::filesystem::path& target() const { return m_target; }
    /// Where the bytes go until commit().
    const std::filesystem::path& temporaryPath() const { return m_temporary.path(); }

private:
    void discard() noexcept;

    std::filesystem::path m_target;
    ScratchFile m_temporary;
    std::FILE* m_file = nullptr;
};

} // namespace kw::filtration
