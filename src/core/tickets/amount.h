#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kw::tickets {

/// A sum of money in hundredths of the currency unit: prices and prizes are kept whole, so that a
/// total never drifts by a rounding.
using Cents = std::int64_t;

/// The largest amount a price or a prize may be: a thousand billion units, far beyond any jackpot and
/// far below what a total of many of them can overflow.
inline constexpr Cents kLargestAmount = 100'000'000'000'000;

/// A non-negative amount written with at most two decimals: "2", "2.5", "1000000.00". Nothing for
/// any other text (a sign, a third decimal, a thousands separator, blanks inside) or an amount
/// above kLargestAmount.
std::optional<Cents> parseAmount(std::string_view text);

/// The amount with two decimals and a leading "-" when it is negative: "1000000.00", "-12.50".
std::string amountText(Cents amount);

} // namespace kw::tickets
