#include "core/filtration/wheels/wheeltable.h"

#include "core/text/numbertext.h"

#include <algorithm>

namespace kw::filtration {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::span<const WheelType> wheelTypesFor(int mainCount)
{
    switch (mainCount) {
    case 5:
        return kFiveNumberWheelTypes;
    case 7:
        return kSevenNumberWheelTypes;
    default:
        return kWheelTypes;
    }
}

std::string wheelTableName(int poolSize, std::string_view suffix)
{
    if (poolSize < kWheelMinPool || poolSize > kWheelMaxPool || suffix.size() != 2 || !isDigit(suffix[0]) ||
        !isDigit(suffix[1])) {
        return {};
    }
    std::string name = twoDigits(poolSize);
    name += suffix;
    return name;
}

std::optional<WheelType> wheelTypeOfSuffix(std::string_view suffix)
{
    for (const WheelType& type : kWheelTypes) {
        if (type.suffix == suffix) {
            return type;
        }
    }
    return std::nullopt;
}

std::optional<WheelType> wheelTypeOfGuarantee(int guarantee)
{
    for (const WheelType& type : kWheelTypes) {
        if (type.guarantee == guarantee) {
            return type;
        }
    }
    return std::nullopt;
}

std::optional<Combination> parseWheelItem(std::string_view item, int poolSize)
{
    if (item.size() != 12) {
        return std::nullopt;
    }
    Combination positions{};
    for (std::size_t e = 0; e < positions.size(); ++e) {
        const char tens = item[2 * e];
        const char units = item[2 * e + 1];
        if (!isDigit(tens) || !isDigit(units)) {
            return std::nullopt;
        }
        const int position = (tens - '0') * 10 + (units - '0');
        if (position < 1 || position > poolSize) {
            return std::nullopt;
        }
        positions[e] = static_cast<std::uint8_t>(position);
    }
    std::sort(positions.begin(), positions.end());
    if (std::adjacent_find(positions.begin(), positions.end()) != positions.end()) {
        return std::nullopt;
    }
    return positions;
}

} // namespace kw::filtration
