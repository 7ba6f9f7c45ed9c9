#include "core/filtration/combinations/recordcheck.h"

#include "core/cpu/cpufeatures.h"
#include "core/model/failure.h"

#include <array>
#include <cstring>

namespace kw::filtration {

namespace {

/// Whether every record of a run passes, one record at a time.
bool allValidOneByOne(const Combination* records, std::size_t count, int largest)
{
    bool valid = true;
    for (std::size_t i = 0; i < count; ++i) {
        valid &= isValidRecord(records[i], largest);
    }
    return valid;
}

#if defined(__GNUC__)

/// 0xFF at each byte of a run of records that has a following number in the same record, 0 at each
/// record's sixth byte; as long as three of the widest vectors below.
constexpr std::array<std::uint8_t, 96> kFollowedBytes = [] {
    std::array<std::uint8_t, 96> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = i % 6 == 5 ? 0 : 0xFF;
    }
    return bytes;
}();

using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Bytes32 = std::uint8_t __attribute__((vector_size(32)));

/// Whether every record of a run passes, the bytes of several records at once in vectors of
/// Bytes. Every byte lies in 1..largest when (byte - 1) mod 256 < largest; the largest such value
/// is kept. Then no byte is above 60, and the step from a number to the next of its record,
/// (next - number - 1) mod 256, is below 128 exactly when the next is larger: the steps are ORed
/// together and their top bit tells. Three vectors make a whole number of records, so the same three
/// masks of followed bytes serve every step.
template <typename Bytes>
__attribute__((always_inline)) inline bool allValidInVectors(const Combination* records, std::size_t count,
                                                             int largest)
{
    constexpr std::size_t kWidth = sizeof(Bytes);
    constexpr std::size_t kStep = 3 * kWidth;
    static_assert(kStep % sizeof(Combination) == 0 && kStep <= kFollowedBytes.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(records);
    const std::size_t size = count * sizeof(Combination);

    Bytes followed0;
    Bytes followed1;
    Bytes followed2;
    std::memcpy(&followed0, kFollowedBytes.data(), kWidth);
    std::memcpy(&followed1, kFollowedBytes.data() + kWidth, kWidth);
    std::memcpy(&followed2, kFollowedBytes.data() + 2 * kWidth, kWidth);
    Bytes highest{};
    Bytes steps{};
    std::size_t at = 0;
    // The next numbers are read one byte on, so the last step stops a byte short of the end.
    for (; at + kStep < size; at += kStep) {
        Bytes number0;
        Bytes number1;
        Bytes number2;
        Bytes next0;
        Bytes next1;
        Bytes next2;
        std::memcpy(&number0, bytes + at, kWidth);
        std::memcpy(&number1, bytes + at + kWidth, kWidth);
        std::memcpy(&number2, bytes + at + 2 * kWidth, kWidth);
        std::memcpy(&next0, bytes + at + 1, kWidth);
        std::memcpy(&next1, bytes + at + kWidth + 1, kWidth);
        std::memcpy(&next2, bytes + at + 2 * kWidth + 1, kWidth);
        const Bytes below0 = number0 - 1;
        const Bytes below1 = number1 - 1;
        const Bytes below2 = number2 - 1;
        highest = highest > below0 ? highest : below0;
        highest = highest > below1 ? highest : below1;
        highest = highest > below2 ? highest : below2;
        steps |= ((next0 + ~number0) & followed0) | ((next1 + ~number1) & followed1) |
                 ((next2 + ~number2) & followed2);
    }
    bool valid = true;
    for (std::size_t lane = 0; lane < kWidth; ++lane) {
        valid &= highest[lane] < largest && steps[lane] < 0x80;
    }
    return valid &
           allValidOneByOne(records + at / sizeof(Combination), count - at / sizeof(Combination), largest);
}

bool allValidPortable(const Combination* records, std::size_t count, int largest)
{
    return allValidInVectors<Bytes16>(records, count, largest);
}

#if KW_X86_VECTORS
// Twice as many bytes a step on the processors with AVX2; the default x86-64 target may not assume it.
KW_AVX2_CODE bool allValidAvx2(const Combination* records, std::size_t count, int largest)
{
    return allValidInVectors<Bytes32>(records, count, largest);
}

bool allValid(const Combination* records, std::size_t count, int largest)
{
    return cpu::choose(cpu::Feature::Avx2, allValidAvx2, allValidPortable)(records, count, largest);
}
#else
const auto allValid = allValidPortable;
#endif

#else
const auto allValid = allValidOneByOne;
#endif

} // namespace

std::size_t firstInvalidRecord(std::span<const Combination> records, int largest)
{
    if (allValid(records.data(), records.size(), largest)) {
        return records.size();
    }
    std::size_t index = 0;
    while (isValidRecord(records.data()[index], largest)) {
        ++index;
    }
    return index;
}

RecordFileError::RecordFileError(const std::string& message, std::uint64_t record)
    : Failure(message), m_record(record)
{
}

RecordFileError RecordFileError::partialRecord(const std::filesystem::path& path, std::uintmax_t bytes)
{
    return {path.string() + ": its size of " + std::to_string(bytes) +
                " bytes is not a whole number of 6-byte records",
            0};
}

RecordFileError RecordFileError::invalidRecord(const std::filesystem::path& path, std::uint64_t record,
                                               int largest)
{
    return {path.string() + ": record " + std::to_string(record) +
                " is not six distinct ascending numbers in 1.." + std::to_string(largest),
            record};
}

} // namespace kw::filtration
