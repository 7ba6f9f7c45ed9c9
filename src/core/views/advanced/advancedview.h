#pragma once

#include "core/model/draw.h"
#include "core/model/gameshape.h"
#include "core/views/viewcodes.h"
#include "core/views/viewtable.h"

namespace kw::views {

/// The date, the numbers and up to 60 value columns; a game of more than 60 numbers has a column for
/// each of them.
inline constexpr int kAdvancedColumnCount = 62;

/// What an Advanced view is built from besides the draws.
struct AdvancedViewRequest {
    ViewCode view = ViewCode::AdvancedNumbers;
    GameShape shape; ///< of the game
};

/// The Advanced view of the draws of a range given oldest first: one row per draw and one
/// column per value of the view's metric, showing in each row either the value, marked, or
/// the draws since it last occurred within the range. A pick-six game keeps the grid it has always
/// had; a game of any other shape has every column as wide as its texts. Throws Failure for a code
/// that is no Advanced view, or a view the game has not (requireView).
ViewTable buildAdvancedView(const DrawList& oldestFirst, const AdvancedViewRequest& request);

} // namespace kw::views
