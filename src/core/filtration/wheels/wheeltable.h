#pragma once

#include "core/model/combination.h"
#include "core/model/windowtext.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kw::filtration {

/// Pool sizes that have a wheel table.
inline constexpr int kWheelMinPool = 7;
inline constexpr int kWheelMaxPool = 33;

/// A kind of wheel: whenever the six drawn numbers lie in the pool, some ticket holds at least
/// `guarantee` of them.
struct WheelType {
    int guarantee = 5;
    std::string_view suffix;  ///< the last two characters of its table names
    std::string_view caption; ///< its entry in the list of wheel types

    /// The caption as the window's catalogues hold it.
    TextSource captionText() const { return {"WheelTypes", caption.data()}; }
};

/// The wheel types in the order the list of wheel types offers them.
inline constexpr std::array<WheelType, 3> kWheelTypes{{
    {5, "65", KW_TRANSLATE_NOOP("WheelTypes", "5 In 6").english},
    {4, "64", KW_TRANSLATE_NOOP("WheelTypes", "4 In 6").english},
    {3, "63", KW_TRANSLATE_NOOP("WheelTypes", "3 In 6").english},
}};

/// The wheels of games of five and of seven main numbers, in the order the list offers them.
inline constexpr std::array<WheelType, 2> kFiveNumberWheelTypes{{
    {4, "54", KW_TRANSLATE_NOOP("WheelTypes", "4 In 5").english},
    {3, "53", KW_TRANSLATE_NOOP("WheelTypes", "3 In 5").english},
}};
inline constexpr std::array<WheelType, 3> kSevenNumberWheelTypes{{
    {6, "76", KW_TRANSLATE_NOOP("WheelTypes", "6 In 7").english},
    {5, "75", KW_TRANSLATE_NOOP("WheelTypes", "5 In 7").english},
    {4, "74", KW_TRANSLATE_NOOP("WheelTypes", "4 In 7").english},
}};

/// The wheel types the list offers a game of k main numbers: kWheelTypes for six.
std::span<const WheelType> wheelTypesFor(int mainCount);

/// Table suffix of the first wheel type, "5 In 6".
inline constexpr std::string_view kFiveInSixSuffix = kWheelTypes[0].suffix;

/// The wheel type whose tables end in `suffix`; nothing for any other text.
std::optional<WheelType> wheelTypeOfSuffix(std::string_view suffix);
/// The wheel type of a guarantee; nothing when no type makes that promise.
std::optional<WheelType> wheelTypeOfGuarantee(int guarantee);

/// The wheel table of a pool size and type suffix: the size as "%.2d" followed by the suffix
/// ("1265"). Empty when the size has no table or the suffix is not two digits, so that the name
/// can never carry anything but digits into a query.
std::string wheelTableName(int poolSize, std::string_view suffix);

/// Reads a wheel row's `item`: twelve digits, six two-digit positions into the pool list, each
/// 1..poolSize and all distinct. Returns the positions (1-based) in ascending order, so that the
/// records made from them are ascending like every other record; nothing for a malformed row.
std::optional<Combination> parseWheelItem(std::string_view item, int poolSize);

} // namespace kw::filtration
