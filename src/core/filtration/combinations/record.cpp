/*
 * Converts between a record's numbers and its bytes in a file, without checking the values.
 */
#include "core/filtration/combinations/record.h"

namespace kw::filtration {

Record Record::load(const std::uint8_t* bytes, const RecordLayout& layout)
{
    Record record;
    for (int i = 0; i < layout.mainCount; ++i) {
        record.numbers.push_back(bytes[i]);
    }
    for (int i = 0; i < layout.secondCount; ++i) {
        record.second.push_back(bytes[layout.mainCount + i]);
    }
    return record;
}

void Record::store(std::uint8_t* bytes) const
{
    // The lists' own lengths, not a layout, decide how many bytes are written, so the room must
    // fit both.
    std::uint8_t* at = bytes;
    for (const std::uint8_t number : numbers) {
        *at++ = number;
    }
    for (const std::uint8_t number : second) {
        *at++ = number;
    }
}

} // namespace kw::filtration
