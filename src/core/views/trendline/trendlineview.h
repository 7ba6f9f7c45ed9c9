#pragma once

#include "core/model/draw.h"
#include "core/model/pick.h"
#include "core/views/charts/chartspec.h"
#include "core/views/trendline/trendlinepagesize.h"
#include "core/views/viewcodes.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kw::views {

/// The trendline charts plot at most the newest 800 draws of a game.
inline constexpr int kTrendlineDrawLimit = 800;

/// The names of the lines a user can switch on and off in the views that draw several at once, in
/// line order (the k numbers of a game of k numbers by rank, the three 012 type counts, the large,
/// middle and small band counts); none for the views that draw fixed series. A line's series bears
/// its name.
std::span<const std::string_view> trendlineLines(ViewCode view, int mainCount = 6);

/// What a trendline view is built from besides the draws.
struct TrendlineViewRequest {
    ViewCode view = ViewCode::TrendlineNumbers;
    Pick pick;            ///< k numbers of 1..N: the game's main numbers
    std::string gameName; ///< the game's display name, for the title
    int pageSize = kDefaultTrendlinePageSize;
    std::vector<bool> lines; ///< which lines are checked, in line order; empty: all of them
};

/// The trendline chart of the newest draws, given newest first (only the first 800 count): with R of
/// them and P the page size, the newest K = R - (R mod P) draws are plotted, the draw i places from
/// the newest at x = -i labelled with its date, so that every one of the K / P pages is full. The left
/// axis is the one a game of six numbers of up to 60 has always had, and in a game of any other shape
/// spans the values its draws can have. Throws Failure for a code that is no trendline view, a page
/// size below 1, or line flags that do not match the view's lines.
ChartSpec buildTrendlineView(const DrawList& newestFirst, const TrendlineViewRequest& request);

} // namespace kw::views
