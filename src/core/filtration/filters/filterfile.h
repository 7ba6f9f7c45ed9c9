#pragma once

#include "core/filtration/filters/filtercontrols.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kw::filtration {

/// A filter file (".sfl"): "Falconridge", the ball count N, the tolerance lines when its box is
/// ticked, then the controls of the three filter tabs as "name:value" lines in a fixed order (a
/// check box only when ticked, as "True"; an edit always; a combo by its selected index). Lines end
/// with CR LF.
struct FilterFile {
    struct Reading {
        bool ok = false;
        std::string message;                                    ///< when not ok
        std::vector<std::pair<std::string, std::string>> lines; ///< name and value of each further line
    };

    static std::string text(int ballCount, const FilterControls& controls);

    /// Reads the text for a game of ballCount numbers. The first line is not checked; the second
    /// must be N. Each further line is split at its first ":" into name and value.
    static Reading read(std::string_view text, int ballCount);

    /// Applies the lines of a reading to controls that were reset first: a name containing "txt"
    /// sets that edit's text, else one containing "chk" ticks that box, else one containing "cmb"
    /// selects the entry of that index (when it is one). Only the filter column's controls are
    /// set; every other name is ignored.
    static void apply(const Reading& reading, FilterControls& controls);
};

} // namespace kw::filtration
