#pragma once

#include "core/model/draw.h"
#include "core/model/pick.h"
#include "core/views/charts/chartspec.h"
#include "core/views/viewcodes.h"

#include <string>

namespace kw::views {

inline constexpr Rgb kRealColour{255, 0, 0};
inline constexpr Rgb kExpectedBarColour{0, 128, 0};
inline constexpr Rgb kExpectedLineColour{0, 0, 255};

/// What a statistical view is built from besides the draws.
struct StatisticalViewRequest {
    ViewCode view = ViewCode::StatisticalNumbers; ///< drawn on a chart of its own, expected as a line
    Pick pick;                                    ///< k numbers of 1..N: the game's main numbers
    std::string gameName;                         ///< the game's display name, for the title
    std::string from;                             ///< the range as its selectors show it, for the title
    std::string to;
};

/// The chart of one metric over the draws of a range (in any order): series 0 the counts chance
/// gives, from the exact combination count tables scaled to the number of draws, series 1 the counts
/// of the draws, one point per value of the metric in ascending order (the values a game of six
/// numbers of up to 60 has always shown; those the draws can have in a game of any other shape).
/// Throws Failure for a code that is no statistical view.
ChartSpec buildStatisticalView(const DrawList& draws, const StatisticalViewRequest& request);

} // namespace kw::views
