#pragma once

#include "core/model/draw.h"
#include "core/model/gameshape.h"
#include "core/views/viewcodes.h"
#include "core/views/viewtable.h"

namespace kw::views {

/// The Base grid of a pick-six game has the date, the numbers, the unused bonus column and 19 metric
/// columns; a game of any other shape has a column of the second drum's numbers after the bonus.
inline constexpr int kBaseColumnCount = 22;

inline constexpr Rgb kLightRose{255, 238, 238};

/// What a Base view is built from besides the draws.
struct BaseViewRequest {
    ViewCode view = ViewCode::BaseAnalysis;
    GameShape shape;  ///< of the game
    int interval = 1; ///< every interval-th draw is shown, 1..20 in the program
};

/// The Base view of the draws of a range given newest first: one row per interval-th draw,
/// the newest in the last row. A pick-six game keeps the grid it has always had, its bonus column
/// hidden; a game of any other shape shows its bonus numbers and its second drum's where it draws
/// them, every column as wide as its texts. Throws Failure for a code that is no Base view or an
/// interval below 1.
ViewTable buildBaseView(const DrawList& newestFirst, const BaseViewRequest& request);

} // namespace kw::views
