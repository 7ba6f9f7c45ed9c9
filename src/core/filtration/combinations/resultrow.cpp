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
    // The first number in the highest byte: records compare as their texts do.
    std::uint64_t key = 0;
    for (const std::uint8_t number : numbers) {
        key = key << 8 | number;
    }
    return key;
}

} // namespace kw::filtration
