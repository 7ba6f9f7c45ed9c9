#pragma once

#include "core/model/draw.h"
#include "core/model/expected.h"

#include <string>
#include <string_view>

namespace kw::maintenance {

/// The header line of a draw history file.
inline constexpr std::string_view kDrawCsvHeader = "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2";

/// Reads a draw history file (header `date,n1,..,n6,bonus1,bonus2`, one draw per line) for a game
/// with `ballCount` numbers and `bonusCount` bonus balls. A row is bad when its date is not a real
/// yyyy-mm-dd date or repeats the date of an earlier row that is not the one right before it (a date
/// on consecutive rows is one draw per round, in round order), when its six numbers are not distinct,
/// ascending and in 1..N, or when it has a bonus the game does not have or a bonus outside 1..N.
/// Gives every row's draw in file order, or the failure of the first bad row, whose message starts
/// with its line ("line 3: ...").
Expected<DrawList> readDrawCsv(std::string_view text, int ballCount, int bonusCount);

/// The draws as CSV with the header `ItemNo,Red1,..,Red6,Blue1,Blue2`, LF line ends; the bonus cells
/// the game does not have stay empty.
std::string writeDrawCsv(const DrawList& draws, int bonusCount);

} // namespace kw::maintenance
