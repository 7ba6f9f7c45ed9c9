#include "core/filtration/combinations/resultrow.h"

#include "core/filtration/combinations/combinationtext.h"

namespace kw::filtration {

std::string ResultRow::text(ResultColumn column) const
{
    return column == ResultColumn::Serial ? std::to_string(serial) : drawingsText(numbers);
}

std::uint64_t ResultRow::value(ResultColumn column) const
{
    if (column == ResultColumn::Serial) {
        return serial;
    }
    // The first number in the highest byte: records compare as their texts do. Nine numbers, seven of
    // the main drum and two of the second, take seven bits each, which numbers of at most 90 need.
    const unsigned width = numbers.numbers.size() + numbers.second.size() <= 8 ? 8 : 7;
    std::uint64_t key = 0;
    for (const std::uint8_t number : numbers.numbers) {
        key = key << width | number;
    }
    for (const std::uint8_t number : numbers.second) {
        key = key << width | number;
    }
    return key;
}

} // namespace kw::filtration
