#pragma once

#include "core/filtration/combinations/recordlayout.h"
#include "core/model/combination.h"
#include "core/model/failure.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace kw::filtration {

/// True when the record holds six distinct numbers of 1..largest in ascending order.
constexpr bool isValidRecord(const Combination& record, int largest)
{
    return record[0] >= 1 && record[0] < record[1] && record[1] < record[2] && record[2] < record[3] &&
           record[3] < record[4] && record[4] < record[5] && record[5] <= largest;
}

/// True when the record at `bytes` holds what its layout says: k distinct ascending main numbers of
/// 1..mainLargest, then s distinct ascending numbers of 1..secondLargest.
bool isValidRecord(const std::uint8_t* bytes, const RecordLayout& layout);

/// The 0-based index of the first record that is not valid (see isValidRecord); records.size() when
/// every one is. A whole block is checked many bytes per step with no branch per record, so that a
/// pass over a file pays next to nothing for it; largest is 1..60.
std::size_t firstInvalidRecord(std::span<const Combination> records, int largest);

/// The same for `count` records of a layout, one after the other from `bytes`.
std::size_t firstInvalidRecord(const std::uint8_t* bytes, std::size_t count, const RecordLayout& layout);

/// A combination file that holds something other than records: a size that is no whole number of
/// records, or a record that is not the numbers of the game. The message names the file and the
/// position of the first bad record, for the user.
class RecordFileError : public Failure {
public:
    /// "<path>: its size of <bytes> bytes is not a whole number of 6-byte records"
    static RecordFileError partialRecord(const std::filesystem::path& path, std::uintmax_t bytes,
                                         std::size_t recordSize = 6);
    /// "<path>: record <record> is not six distinct ascending numbers in 1..<largest>"; record is 1-based.
    /// A layout with a second drum or another count of numbers says so: "... is not five distinct
    /// ascending numbers in 1..69, then one number in 1..26".
    static RecordFileError invalidRecord(const std::filesystem::path& path, std::uint64_t record,
                                         const RecordLayout& layout);

    /// The 1-based position of the bad record; 0 when the size is at fault.
    std::uint64_t record() const { return m_record; }

private:
    RecordFileError(const std::string& message, std::uint64_t record);

    std::uint64_t m_record;
};

} // namespace kw::filtration
