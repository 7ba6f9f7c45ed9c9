#pragma once

#include "core/filtration/filters/filterrows.h"
#include "core/model/expected.h"
#include "core/model/gameshape.h"

#include <string_view>

namespace kw::filtration {

/// Whether the text of a value-list row's field can be read in a game of ballCount numbers: empty,
/// or pieces joined by commas, each a value or a range ("2,3", "120-180", "1,3,5-7") of values the
/// row's metric takes in the game (empty pieces count for nothing). Refused with a message that
/// names the row and the first piece it cannot read, and says what to write instead. The range of
/// values is not looked at when ballCount is no game's.
Expected<void> checkValueField(const FilterRowInfo& row, std::string_view text, int ballCount);
/// The same in a game of this shape: a row's values are those of its metric for the game's k numbers
/// of 1..N, the Second Drum row's the numbers 1..M.
Expected<void> checkValueField(const FilterRowInfo& row, std::string_view text, const GameShape& shape);

} // namespace kw::filtration
