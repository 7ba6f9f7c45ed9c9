#pragma once

#include "core/model/draw.h"
#include "core/views/viewcodes.h"
#include "core/views/viewtable.h"

namespace kw::views {

/// The Base grid has the date, the numbers, the unused bonus column and 19 metric columns.
inline constexpr int kBaseColumnCount = 22;

inline constexpr Rgb kLightRose{255, 238, 238};

/// What a Base view is built from besides the draws.
struct BaseViewRequest {
    ViewCode view = ViewCode::BaseAnalysis;
    int ballCount = 0; ///< N of the game
    int interval = 1;  ///< every interval-th draw is shown, 1..20 in the program
};

/// The Base view of the draws of a range given newest first: one row per interval-th draw,
/// the newest in the last row. Throws Failure for a code that is no Base view
/// or an interval below 1.
ViewTable buildBaseView(const DrawList& newestFirst, const BaseViewRequest& request);

} // namespace kw::views
