#include "core/filtration/combinations/recordcheck.h"

#include "core/cpu/cpufeatures.h"
#include "core/model/failure.h"

#include <array>
#include <cstring>
#include <numeric>

namespace kw::filtration {

namespace {

/// The facts of each byte of a record that the check compares it with: the largest number it may
/// hold and whether the next byte of the record is a larger number of the same drum.
struct BytePlaces {
    std::array<std::uint8_t, kMaxRecordSize> largest{};
    std::array<bool, kMaxRecordSize> followed{};
    std::size_t size = 0;
};

BytePlaces placesOf(const RecordLayout& layout)
{
    BytePlaces places;
    places.size = layout.size();
    for (std::size_t p = 0; p < places.size; ++p) {
        const bool main = static_cast<int>(p) < layout.mainCount;
        places.largest[p] = static_cast<std::uint8_t>(main ? layout.mainLargest : layout.secondLargest);
        const auto last =
            static_cast<std::size_t>(main ? layout.mainCount : layout.mainCount + layout.secondCount);
        places.followed[p] = p + 1 < last;
    }
    return places;
}

bool isValidAt(const std::uint8_t* record, const BytePlaces& places)
{
    bool valid = true;
    for (std::size_t p = 0; p < places.size; ++p) {
        valid &= record[p] >= 1 && record[p] <= places.largest[p];
        valid &= !places.followed[p] || record[p] < record[p + 1];
    }
    return valid;
}

/// Whether every record of a run passes, one record at a time.
bool allValidOneByOne(const std::uint8_t* bytes, std::size_t count, const BytePlaces& places)
{
    bool valid = true;
    for (std::size_t i = 0; i < count; ++i) {
        valid &= isValidAt(bytes + i * places.size, places);
    }
    return valid;
}

#if defined(__GNUC__)

using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Bytes32 = std::uint8_t __attribute__((vector_size(32)));

/// Whether every record of Size bytes in a run passes, the bytes of several records at once in vectors
/// of Bytes. A byte lies in 1..largest when (byte - 1) mod 256 < largest; the largest such value is
/// kept for each byte of a step. Then no byte is above 90, and the step from a number to the next of
/// its drum, (next - number - 1) mod 256, is below 128 exactly when the next is larger: the steps are
/// ORed together and their top bit tells. A step of Size / gcd(Size, width) vectors makes a whole
/// number of records, so the same masks serve every step. OneLargest: every byte has the same
/// largest number (no second drum), so one value is kept for all the bytes.
template <typename Bytes, std::size_t Size, bool OneLargest>
__attribute__((always_inline)) inline bool allValidInVectors(const std::uint8_t* bytes, std::size_t count,
                                                             const BytePlaces& places)
{
    constexpr std::size_t kWidth = sizeof(Bytes);
    constexpr std::size_t kVectors = Size / std::gcd(Size, kWidth);
    constexpr std::size_t kStep = kVectors * kWidth;
    constexpr std::size_t kKept = OneLargest ? 1 : kVectors;
    const std::size_t size = count * Size;

    Bytes followed[kVectors] = {};
    Bytes largest[kKept] = {};
    for (std::size_t v = 0; v < kVectors; ++v) {
        for (std::size_t lane = 0; lane < kWidth; ++lane) {
            const std::size_t place = (v * kWidth + lane) % Size;
            followed[v][lane] = places.followed[place] ? 0xFF : 0;
            if (v < kKept) {
                largest[v][lane] = places.largest[place];
            }
        }
    }
    Bytes highest[kKept] = {};
    Bytes steps{};
    std::size_t at = 0;
    // The next numbers are read one byte on, so the last step stops a byte short of the end.
    for (; at + kStep < size; at += kStep) {
#pragma GCC unroll 9
        for (std::size_t v = 0; v < kVectors; ++v) {
            Bytes number;
            Bytes next;
            std::memcpy(&number, bytes + at + v * kWidth, kWidth);
            std::memcpy(&next, bytes + at + v * kWidth + 1, kWidth);
            const Bytes below = number - 1;
            Bytes& kept = highest[OneLargest ? 0 : v];
            kept = kept > below ? kept : below;
            steps |= (next + ~number) & followed[v];
        }
    }
    bool valid = true;
    for (std::size_t v = 0; v < kKept; ++v) {
        for (std::size_t lane = 0; lane < kWidth; ++lane) {
            valid &= highest[v][lane] < largest[v][lane];
        }
    }
    for (std::size_t lane = 0; lane < kWidth; ++lane) {
        valid &= steps[lane] < 0x80;
    }
    return valid & allValidOneByOne(bytes + at, count - at / Size, places);
}

/// The check of one width of vectors for every layout: Size and OneLargest made constants.
template <typename Bytes>
__attribute__((always_inline)) inline bool allValidOfWidth(const std::uint8_t* bytes, std::size_t count,
                                                           const BytePlaces& places, bool oneLargest)
{
    switch (places.size) {
    case 5:
        return allValidInVectors<Bytes, 5, true>(bytes, count, places);
    case 6:
        return oneLargest ? allValidInVectors<Bytes, 6, true>(bytes, count, places)
                          : allValidInVectors<Bytes, 6, false>(bytes, count, places);
    case 7:
        return oneLargest ? allValidInVectors<Bytes, 7, true>(bytes, count, places)
                          : allValidInVectors<Bytes, 7, false>(bytes, count, places);
    case 8:
        return allValidInVectors<Bytes, 8, false>(bytes, count, places);
    case 9:
        return allValidInVectors<Bytes, 9, false>(bytes, count, places);
    default:
        return allValidOneByOne(bytes, count, places);
    }
}

bool allValidPortable(const std::uint8_t* bytes, std::size_t count, const BytePlaces& places, bool oneLargest)
{
    return allValidOfWidth<Bytes16>(bytes, count, places, oneLargest);
}

#if KW_X86_VECTORS
// Twice as many bytes a step on the processors with AVX2; the default x86-64 target may not assume it.
KW_AVX2_CODE bool allValidAvx2(const std::uint8_t* bytes, std::size_t count, const BytePlaces& places,
                               bool oneLargest)
{
    return allValidOfWidth<Bytes32>(bytes, count, places, oneLargest);
}

bool allValid(const std::uint8_t* bytes, std::size_t count, const BytePlaces& places, bool oneLargest)
{
    return cpu::choose(cpu::Feature::Avx2, allValidAvx2, allValidPortable)(bytes, count, places, oneLargest);
}
#else
const auto allValid = allValidPortable;
#endif

#else
bool allValid(const std::uint8_t* bytes, std::size_t count, const BytePlaces& places, bool)
{
    return allValidOneByOne(bytes, count, places);
}
#endif

std::string countWord(int count)
{
    static constexpr const char* kWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven"};
    return count >= 0 && count < 8 ? kWords[count] : std::to_string(count);
}

} // namespace

bool isValidRecord(const std::uint8_t* bytes, const RecordLayout& layout)
{
    return isValidAt(bytes, placesOf(layout));
}

std::size_t firstInvalidRecord(std::span<const Combination> records, int largest)
{
    return firstInvalidRecord(reinterpret_cast<const std::uint8_t*>(records.data()), records.size(),
                              RecordLayout{6, largest, 0, 0});
}

std::size_t firstInvalidRecord(const std::uint8_t* bytes, std::size_t count, const RecordLayout& layout)
{
    const BytePlaces places = placesOf(layout);
    if (allValid(bytes, count, places, !layout.hasSecondDrum())) {
        return count;
    }
    std::size_t index = 0;
    while (isValidAt(bytes + index * places.size, places)) {
        ++index;
    }
    return index;
}

RecordFileError::RecordFileError(const std::string& message, std::uint64_t record)
    : Failure(message), m_record(record)
{
}

RecordFileError RecordFileError::partialRecord(const std::filesystem::path& path, std::uintmax_t bytes,
                                               std::size_t recordSize)
{
    return {path.string() + ": its size of " + std::to_string(bytes) + " bytes is not a whole number of " +
                std::to_string(recordSize) + "-byte records",
            0};
}

RecordFileError RecordFileError::invalidRecord(const std::filesystem::path& path, std::uint64_t record,
                                               const RecordLayout& layout)
{
    std::string what = countWord(layout.mainCount) + " distinct ascending numbers in 1.." +
                       std::to_string(layout.mainLargest);
    if (layout.secondCount == 1) {
        what += ", then one number in 1.." + std::to_string(layout.secondLargest);
    } else if (layout.hasSecondDrum()) {
        what += ", then " + countWord(layout.secondCount) + " distinct ascending numbers in 1.." +
                std::to_string(layout.secondLargest);
    }
    return {path.string() + ": record " + std::to_string(record) + " is not " + what, record};
}

} // namespace kw::filtration
