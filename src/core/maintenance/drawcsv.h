#pragma once

#include "core/model/draw.h"
#include "core/model/expected.h"
#include "core/model/gameshape.h"

#include <string>
#include <string_view>

namespace kw::maintenance {

/// The header line of a draw history file of a six-number game of today's shape.
inline constexpr std::string_view kDrawCsvHeader = "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2";

/// The header line of a draw history file of a game, as `import` reads it and, for a shape other than
/// today's, as `draws` writes it: kDrawCsvHeader for a pick-six game, else exactly the game's fields,
/// `date,n1..nk,b1..bb,s1..ss` (Powerball: `date,n1,n2,n3,n4,n5,s1`).
std::string drawCsvHeader(const GameShape& shape);

/// Reads a draw history file (the header drawCsvHeader(shape), one draw per line) for a game of that
/// shape. A row is bad when its date is not a real yyyy-mm-dd date or repeats the date of an earlier
/// row that is not the one right before it (a date on consecutive rows is one draw per round, in
/// round order), when its k numbers are not distinct, ascending and in 1..N, when it has a bonus the
/// game does not have or a bonus outside 1..N, or when the numbers of its second drum are not s
/// distinct numbers of 1..M (in any order: they are kept ascending). A pick-six file may leave out
/// the empty bonus cells at the end of a row; any other has exactly the game's fields. Gives every
/// row's draw in file order, or the failure of the first bad row, whose message starts with its line
/// ("line 3: ...").
Expected<DrawList> readDrawCsv(std::string_view text, const GameShape& shape);

/// The draws as CSV, LF line ends: for a pick-six game with the header `ItemNo,Red1,..,Red6,Blue1,
/// Blue2`, the bonus cells the game does not have left empty; for any other with drawCsvHeader(shape)
/// and the game's fields, a bonus number a draw lacks left empty.
std::string writeDrawCsv(const DrawList& draws, const GameShape& shape);

} // namespace kw::maintenance
