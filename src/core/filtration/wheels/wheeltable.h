#pragma once

#include "core/model/combination.h"

#include <optional>
#include <string>
#include <string_view>

namespace kw::filtration {

/// Pool sizes that have a wheel table.
inline constexpr int kWheelMinPool = 7;
inline constexpr int kWheelMaxPool = 33;

/// Table suffix of the only wheel type, "5 In 6".
inline constexpr std::string_view kFiveInSixSuffix = "65";

/// The wheel table of a pool size and type suffix: the size as "%.2d" followed by the suffix
/// ("1265"). Empty when the size has no table or the suffix is not two digits, so that the name
/// can never carry anything but digits into a query.
std::string wheelTableName(int poolSize, std::string_view suffix);

/// Reads a wheel row's `item`: twelve digits, six two-digit positions into the pool list, each
/// 1..poolSize and all distinct. Returns the positions (1-based) in ascending order, so that the
/// records made from them are ascending like every other record; nothing for a malformed row.
std::optional<Combination> parseWheelItem(std::string_view item, int poolSize);

} // namespace kw::filtration
