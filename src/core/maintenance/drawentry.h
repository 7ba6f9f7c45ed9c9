#pragma once

#include "core/model/combination.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kw::maintenance {

/// The length of an entry of the winning-number editor: six two-digit numbers joined by commas,
/// as in "01,06,12,20,31,46".
inline constexpr std::size_t kDrawEntryLength = 17;

/// What is wrong with an entry, in the order the editor reports it.
enum class EntryProblem {
    None,
    Empty,
    WrongLength,  ///< not exactly 17 characters
    DateTaken,    ///< a draw of that date is stored already
    WrongDraw,    ///< not six two-digit numbers, distinct, ascending and within 1..N
    BonusMissing, ///< a bonus number the game draws is not given
    WrongBonus,   ///< a bonus number outside 1..N, one of the six, or given twice
};

struct DrawEntry {
    EntryProblem problem = EntryProblem::None;
    Combination numbers{}; ///< set when there is no problem
};

/// Checks an entry of the editor for a game with `ballCount` numbers. `dateTaken` tells whether the
/// date it is meant for is stored already; the editor passes false when it changes a stored draw.
DrawEntry checkDrawEntry(std::string_view text, int ballCount, bool dateTaken);

/// The bonus numbers typed for a draw of `numbers` in a game of `ballCount` numbers that draws
/// `bonusCount` bonus balls, one text each ("07"): every one the game draws is required. Checked after
/// the six numbers; on EntryProblem::None `bonus` holds them (0 for a ball the game does not draw).
EntryProblem checkBonusEntry(const std::vector<std::string>& texts, int ballCount, int bonusCount,
                             const Combination& numbers, std::array<int, 2>& bonus);

} // namespace kw::maintenance
