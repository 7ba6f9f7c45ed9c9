#pragma once

#include "core/filtration/filters/filteroptions.h"
#include "core/model/expected.h"

#include <string>
#include <string_view>

namespace kw::filtration {

/// A filter file (".sfl"): "Falconridge", the ball count N, the tolerance lines when its box is
/// ticked, then the controls of the three filter tabs as "name:value" lines in a fixed order, each
/// named by the object name of its control (a check box only when ticked, as "True"; an edit always,
/// with its text; a window combo by its selected index). Lines end with CR LF.
struct FilterFile {
    static std::string text(int ballCount, const FilterOptions& options);

    /// The options a filter file for a game of ballCount numbers sets on `options`, which the caller
    /// has reset: a line naming an edit sets its text, one naming a check box ticks it (whatever its
    /// value), one naming a combo selects the entry of that index when it has one; every other line
    /// is passed over. The first line is not checked; a second line that is not N is refused with
    /// wrongGameFileMessage().
    static Expected<FilterOptions> read(std::string_view text, int ballCount, FilterOptions options);
};

} // namespace kw::filtration
