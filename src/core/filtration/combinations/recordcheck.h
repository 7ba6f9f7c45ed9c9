#pragma once

#include "core/model/combination.h"
#include "core/model/failure.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace kw::filtration {

/// The largest number a record may hold in a file of a game of ballCount numbers: the ball count,
/// or 60 where no game is involved (a ball count outside 1..60).
constexpr int largestRecordNumber(int ballCount)
{
    return ballCount >= 1 && ballCount <= kMaxBallCount ? ballCount : kMaxBallCount;
}

/// True when the record holds six distinct numbers of 1..largest in ascending order.
constexpr bool isValidRecord(const Combination& record, int largest)
{
    return record[0] >= 1 && record[0] < record[1] && record[1] < record[2] && record[2] < record[3] &&
           record[3] < record[4] && record[4] < record[5] && record[5] <= largest;
}

/// The 0-based index of the first record that is not valid (see isValidRecord); records.size() when
/// every one is. A whole block is checked many bytes per step with no branch per record, so that a
/// pass over a file pays next to nothing for it; largest is 1..60.
std::size_t firstInvalidRecord(std::span<const Combination> records, int largest);

/// A combination file that holds something other than records: a size that is no whole number of
/// records, or a record that is not six distinct ascending numbers of the game. The message names
/// the file and the position of the first bad record, for the user.
class RecordFileError : public Failure {
public:
    /// "<path>: its size of <bytes> bytes is not a whole number of 6-byte records"
    static RecordFileError partialRecord(const std::filesystem::path& path, std::uintmax_t bytes);
    /// "<path>: record <record> is not six distinct ascending numbers in 1..<largest>"; record is 1-based.
    static RecordFileError invalidRecord(const std::filesystem::path& path, std::uint64_t record,
                                         int largest);

    /// The 1-based position of the bad record; 0 when the size is at fault.
    std::uint64_t record() const { return m_record; }

private:
    RecordFileError(const std::string& message, std::uint64_t record);

    std::uint64_t m_record;
};

} // namespace kw::filtration
