#pragma once

#include "core/filtration/combinations/combinationwriter.h"
#include "core/model/combination.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <vector>

namespace kw::filtration {

/// Reads a combination file: record counts from the file size, sequential block reads, and any
/// record reached by seeking, so that a page late in a large file costs no more than the first.
class CombinationReader {
public:
    /// Opens the file; throws std::runtime_error when it cannot be opened.
    explicit CombinationReader(std::filesystem::path path);
    ~CombinationReader();
    CombinationReader(const CombinationReader&) = delete;
    CombinationReader& operator=(const CombinationReader&) = delete;

    /// Whole records in the file; a trailing partial record does not count.
    std::uint64_t recordCount() const { return m_recordCount; }

    /// Moves to the 0-based record index; the next read starts there.
    void seek(std::uint64_t index);

    /// Reads up to records.size() records from the current position; returns how many were read.
    std::size_t read(std::span<Combination> records);

    /// The records of a 1-based page of pageSize records; fewer on the last page, none past it.
    std::vector<Combination> readPage(std::uint64_t page, std::size_t pageSize);

    /// Whole records in the file at path; 0 when it does not exist.
    static std::uint64_t recordCountOf(const std::filesystem::path& path);

private:
    std::filesystem::path m_path;
    std::FILE* m_file = nullptr;
    std::uint64_t m_recordCount = 0;
};

} // namespace kw::filtration
