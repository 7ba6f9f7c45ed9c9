#pragma once

#include "core/model/draw.h"
#include "core/model/game.h"
// The date and number readers the checks build on, which every reader of draws uses with them.
#include "core/text/isodate.h"
#include "core/text/wholenumber.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace kw::maintenance {

/// The checks every way of adding a draw shares (the editor, the download, the CSV import), so that
/// a draw one of them refuses is refused by all.

/// Why six numbers cannot be the draw of a game with `ballCount` numbers (they must be distinct,
/// ascending and within 1..N); empty when they can.
std::string numbersProblem(const std::array<int, 6>& numbers, int ballCount);

/// Why a bonus number cannot belong to a game with `ballCount` numbers; empty when it can.
std::string bonusProblem(int bonus, int ballCount);

/// Gives `draw` its round among the draws read before it: a draw dated as the one right before it is
/// the next round of that date. Says why it cannot be when it repeats that draw's numbers (a line
/// given twice); empty otherwise. `draw.round` is left 1 for the first draw of a date.
std::string nextRoundProblem(const std::vector<Draw>& before, Draw& draw);

/// A row of a game's draw table as the database holds it, before it is taken as a draw: nothing
/// that reads the table may trust it, since the file can be changed by other programs or damaged.
struct StoredDrawRow {
    /// Stands for a value that is no whole number at all (text, a fraction, a missing main number).
    static constexpr std::int64_t kNotANumber = std::numeric_limits<std::int64_t>::min();

    std::string date;
    std::array<std::int64_t, 6> numbers{};
    std::array<std::int64_t, 2> bonus{}; ///< 0 where the draw has no bonus number (an empty cell)
};

/// Why a stored row is no draw of the game: a date that is not a real yyyy-mm-dd date, main numbers
/// that are not six distinct ascending numbers in 1..N, a bonus number outside 1..N. Empty when it
/// is one.
std::string storedDrawProblem(const StoredDrawRow& row, int ballCount, int bonusCount);

/// A stored row that the readers of a draw table leave out, and why.
struct DamagedDraw {
    std::string date; ///< as stored, which may be no date at all
    std::string problem;
};

/// The one warning about the rows of a game's draw table that are left out: the game, and the date
/// and the problem of the first few of them, on one line.
std::string damagedDrawsWarning(std::string_view shortName, const std::vector<DamagedDraw>& damaged);

/// Why a catalogue row cannot be played as a pick-six game: a `BallCount` outside 6..60 or a
/// `BounCount` outside 0..2. Empty when it can.
std::string gameProblem(const Game& game);

} // namespace kw::maintenance
