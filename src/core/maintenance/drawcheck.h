#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kw::maintenance {

/// The checks every way of adding a draw shares (the editor, the download, the CSV import), so that
/// a draw one of them refuses is refused by all.

/// Why six numbers cannot be the draw of a game with `ballCount` numbers (they must be distinct,
/// ascending and within 1..N); empty when they can.
std::string numbersProblem(const std::array<int, 6>& numbers, int ballCount);

/// Why a bonus number cannot belong to a game with `ballCount` numbers; empty when it can.
std::string bonusProblem(int bonus, int ballCount);

/// Reads a whole number written with decimal digits only, no sign and no blanks; `value` is left as
/// it was when the text is not one.
bool readWholeNumber(std::string_view text, int& value);

} // namespace kw::maintenance
