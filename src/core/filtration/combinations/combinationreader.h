#pragma once

#include "core/filtration/combinations/combinationwriter.h"
#include "core/filtration/combinations/record.h"
#include "core/filtration/combinations/recordcheck.h"
#include "core/model/combination.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <vector>

namespace kw::filtration {

/// Reads a combination file: record counts from the file size, sequential block reads, and any
/// record reached by seeking, so that a page late in a large file costs no more than the first.
///
/// Nothing read is taken on trust: the file's size must be a whole number of records, and every
/// record read must hold the numbers of the game as its layout says, or the read throws
/// RecordFileError with the position of the first bad record.
class CombinationReader {
public:
    /// Opens the file of records of a layout. Throws Failure when the file cannot be opened and
    /// RecordFileError when its size is no whole number of records.
    CombinationReader(std::filesystem::path path, const RecordLayout& layout);
    /// Opens the file of a six-number game of ballCount numbers; a ball count outside 1..60 (no game)
    /// lets its records hold any number of 1..60.
    CombinationReader(std::filesystem::path path, int ballCount)
        : CombinationReader(std::move(path), RecordLayout::sixNumbers(ballCount))
    {
    }
    ~CombinationReader();
    CombinationReader(const CombinationReader&) = delete;
    CombinationReader& operator=(const CombinationReader&) = delete;

    std::uint64_t recordCount() const { return m_recordCount; }
    const RecordLayout& layout() const { return m_layout; }

    /// Tells the system that the file will be read from start to end in large blocks, so that it
    /// reads further ahead of a pass whose file is not yet in memory.
    void adviseSequentialReads();

    /// Moves to the 0-based record index; the next read starts there.
    void seek(std::uint64_t index);

    /// Reads up to `records` records from the current position into `bytes` (room for as many records of
    /// the layout); returns how many were read. Throws RecordFileError when one of them is not a record
    /// of the game.
    std::size_t readBytes(std::uint8_t* bytes, std::size_t records);
    /// The same for records of six numbers, the layout's own.
    std::size_t read(std::span<Combination> records);

    /// The records of a 1-based page of pageSize records; fewer on the last page, none past it.
    std::vector<Record> readPage(std::uint64_t page, std::size_t pageSize);

    /// Whole records of recordSize bytes in the file at path, without opening it; 0 when it does not
    /// exist.
    static std::uint64_t recordCountOf(const std::filesystem::path& path,
                                       std::size_t recordSize = kRecordSize);

private:
    std::filesystem::path m_path;
    std::FILE* m_file = nullptr;
    std::uint64_t m_recordCount = 0;
    RecordLayout m_layout;
    std::uint64_t m_position = 0; ///< the 0-based index of the record the next read starts at
};

} // namespace kw::filtration
