/*
 * Holds the lookups over kWheelTypes and the rules for table names and rows. A table name is built
 * only after its suffix has been found among the types and the pool size lies within that type's
 * limits. parseWheelItem turns a stored row into a ticket and reports a malformed one as an empty
 * optional.
 */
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

// Relies on kWheelTypes keeping the types of one ticket size next to each other: it returns the
// first unbroken run, so a type placed elsewhere would be missed. Size 5 gives the fourth and
// fifth entries; an unknown size puts both ends at the array's end, an empty span.
std::span<const WheelType> wheelTypesOf(int ticketSize)
{
    const auto first =
        std::find_if(kWheelTypes.begin(), kWheelTypes.end(),
                     [ticketSize](const WheelType& type) { return type.ticketSize == ticketSize; });
    const auto last = std::find_if(first, kWheelTypes.end(), [ticketSize](const WheelType& type) {
        return type.ticketSize != ticketSize;
    });
    return {first, last};
}

std::vector<std::string_view> wheelSuffixesOf(int mainCount)
{
    std::vector<std::string_view> suffixes;
    for (const WheelType& type : wheelTypesOf(mainCount)) {
        suffixes.push_back(type.suffix);
    }
    return suffixes;
}

std::string wheelGameMessage(const WheelType& type)
{
    return "The \"" + std::string(type.caption) + "\" wheel is made for games of " +
           countWord(type.ticketSize) + " main numbers.";
}

int smallestWheelPool(int ticketSize)
{
    return ticketSize + 1;
}

int largestWheelPool(int ticketSize)
{
    constexpr int kLargestOtherPool = 30;
    return ticketSize == 6 ? kWheelMaxPool : kLargestOtherPool;
}

std::string wheelTableName(int poolSize, std::string_view suffix)
{
    const std::optional<WheelType> type = wheelTypeOfSuffix(suffix);
    // The type has to be known first, because the limits depend on its ticket size: "54" allows
    // 6..30, so 31 gives an empty name, though "65" accepts 31.
    if (!type || poolSize < smallestWheelPool(type->ticketSize) ||
        poolSize > largestWheelPool(type->ticketSize)) {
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

std::optional<WheelType> wheelTypeOf(int ticketSize, int guarantee)
{
    for (const WheelType& type : kWheelTypes) {
        if (type.ticketSize == ticketSize && type.guarantee == guarantee) {
            return type;
        }
    }
    return std::nullopt;
}

std::optional<WheelTicket> parseWheelItem(std::string_view item, int poolSize, int ticketSize)
{
    // Bounding the ticket size first keeps the writes below inside the fixed array, and the exact
    // length makes both characters of each pair readable.
    if (ticketSize < kMinMainCount || ticketSize > kMaxMainCount ||
        item.size() != 2 * static_cast<std::size_t>(ticketSize)) {
        return std::nullopt;
    }
    std::array<std::uint8_t, kMaxMainCount> positions{};
    const auto k = static_cast<std::size_t>(ticketSize);
    for (std::size_t e = 0; e < k; ++e) {
        const char tens = item[2 * e];
        const char units = item[2 * e + 1];
        if (!isDigit(tens) || !isDigit(units)) {
            return std::nullopt;
        }
        const int position = (tens - '0') * 10 + (units - '0');
        // "00" is two digits but no position, since positions count from 1.
        if (position < 1 || position > poolSize) {
            return std::nullopt;
        }
        positions[e] = static_cast<std::uint8_t>(position);
    }
    // Sorting brings repeats side by side for adjacent_find. Both stop after k entries: with five
    // numbers the unused zeros at the end of the array would otherwise move to the front and count
    // as a repeat.
    std::sort(positions.begin(), positions.begin() + ticketSize);
    if (std::adjacent_find(positions.begin(), positions.begin() + ticketSize) !=
        positions.begin() + ticketSize) {
        return std::nullopt;
    }
    WheelTicket ticket;
    for (std::size_t e = 0; e < k; ++e) {
        ticket.push_back(positions[e]);
    }
    return ticket;
}

} // namespace kw::filtration
