#pragma once

#include "core/model/combination.h"
#include "core/model/draw.h"
#include "core/model/gameshape.h"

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
    WrongBonus,   ///< a bonus number outside 1..N, one of the main numbers, or given twice
    // What is wrong with the numbers typed in boxes, for a game of another shape:
    WrongMainNumbers,   ///< not k distinct numbers of 1..N
    WrongSecondNumbers, ///< not s distinct numbers of the second drum's 1..M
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

/// The numbers typed in the editor's boxes for a game of a shape other than pick-six: one box per
/// main number, per bonus number and per number of the second drum, 0 for an empty box.
struct BoxedNumbers {
    std::vector<int> main;
    std::vector<int> bonus;
    std::vector<int> second;
};

struct BoxedEntry {
    EntryProblem problem = EntryProblem::None;
    Draw draw; ///< set when there is no problem: the numbers of each drum ascending, the bonus as typed
};

/// Checks the boxes of the editor for a game of this shape, in this order: a main number or a number
/// of the second drum left empty (Empty), the date taken, the main numbers (WrongMainNumbers), the
/// bonus numbers as checkBonusEntry checks them (every one the game draws required: BonusMissing,
/// WrongBonus), then the second drum against its own range (WrongSecondNumbers). The numbers may be
/// typed in any order.
BoxedEntry checkBoxedEntry(const BoxedNumbers& typed, const GameShape& shape, bool dateTaken);

} // namespace kw::maintenance
