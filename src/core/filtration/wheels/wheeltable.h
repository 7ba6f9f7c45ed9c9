#pragma once

#include "core/filtration/wheels/wheelcover.h"
#include "core/model/windowtext.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kw::filtration {

/// Pool sizes that have a six-number wheel table.
inline constexpr int kWheelMinPool = 7;
inline constexpr int kWheelMaxPool = 33;

/// A kind of wheel: whenever the k drawn numbers lie in the pool, some ticket of k numbers holds at
/// least `guarantee` of them.
struct WheelType {
    int guarantee = 5;
    std::string_view suffix;  ///< the last two characters of its table names
    std::string_view caption; ///< its entry in the list of wheel types
    int ticketSize = 6;       ///< k

    /// The caption as the window's catalogues hold it.
    TextSource captionText() const { return {"WheelType", caption.data()}; }
};

/// The wheel types: the six-number ones first, in the order the list of wheel types offers them to
/// a six-number game, then those of five and of seven numbers.
inline constexpr std::array<WheelType, 8> kWheelTypes{{
    {5, "65", KW_TRANSLATE_NOOP("WheelType", "5 In 6").english, 6},
    {4, "64", KW_TRANSLATE_NOOP("WheelType", "4 In 6").english, 6},
    {3, "63", KW_TRANSLATE_NOOP("WheelType", "3 In 6").english, 6},
    {4, "54", KW_TRANSLATE_NOOP("WheelType", "4 In 5").english, 5},
    {3, "53", KW_TRANSLATE_NOOP("WheelType", "3 In 5").english, 5},
    {6, "76", KW_TRANSLATE_NOOP("WheelType", "6 In 7").english, 7},
    {5, "75", KW_TRANSLATE_NOOP("WheelType", "5 In 7").english, 7},
    {4, "74", KW_TRANSLATE_NOOP("WheelType", "4 In 7").english, 7},
}};

/// Table suffix of the first wheel type, "5 In 6".
inline constexpr std::string_view kFiveInSixSuffix = kWheelTypes[0].suffix;

/// The wheel types of tickets of k numbers, in the order the list of wheel types offers them.
std::span<const WheelType> wheelTypesOf(int ticketSize);
/// The table suffixes of the wheel types of a game of k main numbers, as wheelTypesOf orders them:
/// "65", "64", "63" for six numbers, "54", "53" for five, "76", "75", "74" for seven; none for others.
std::vector<std::string_view> wheelSuffixesOf(int mainCount);
/// What a selection of a wheel of another game's numbers is refused with: "The \"4 In 5\" wheel is
/// made for games of five main numbers."
std::string wheelGameMessage(const WheelType& type);
/// The wheel type whose tables end in `suffix`; nothing for any other text.
std::optional<WheelType> wheelTypeOfSuffix(std::string_view suffix);
/// The wheel type of tickets of k numbers with a guarantee; nothing when no type makes that promise.
std::optional<WheelType> wheelTypeOf(int ticketSize, int guarantee);

/// The pool sizes that have a wheel table for tickets of k numbers: 7..33 for six numbers, k + 1..30
/// for five and seven.
int smallestWheelPool(int ticketSize);
int largestWheelPool(int ticketSize);

/// The wheel table of a pool size and type suffix: the size as "%.2d" followed by the suffix
/// ("1265"). Empty when the suffix names no wheel type or the type has no table of that size, so
/// that the name can never carry anything but digits into a query.
std::string wheelTableName(int poolSize, std::string_view suffix);

/// Reads a wheel row's `item`: 2k digits, k two-digit positions into the pool list, each
/// 1..poolSize and all distinct. Returns the positions (1-based) in ascending order, so that the
/// records made from them are ascending like every other record; nothing for a malformed row.
std::optional<WheelTicket> parseWheelItem(std::string_view item, int poolSize, int ticketSize = 6);

} // namespace kw::filtration
