#pragma once

#include "core/filtration/filters/filteroptions.h"
#include "core/model/expected.h"
#include "core/model/gameshape.h"
#include "core/model/windowtext.h"

#include <string>
#include <string_view>

namespace kw::filtration {

/// A filter file (".sfl"): "Falconridge", the ball count N, for a game of another shape than six
/// numbers of at most 60 without a second drum the group "[Shape]" with the lines "Main=k", "Balls=N"
/// and, with a second drum, "Second=s/M"; the tolerance lines when its box is ticked, then the
/// controls of the three filter tabs as "name:value" lines in a fixed order, each named by the object
/// name of its control (a check box only when ticked, as "True"; an edit always, with its text; a
/// window combo by its selected index), and for a game with a second drum those of the Second Drum
/// row. Lines end with CR LF.
struct FilterFile {
    static std::string text(const GameShape& shape, const FilterOptions& options);
    /// The file of a six-number game of ballCount numbers.
    static std::string text(int ballCount, const FilterOptions& options);

    /// The options a filter file for a game of this shape sets on `options`, which the caller has
    /// reset: a line naming an edit sets its text, one naming a check box ticks it (whatever its
    /// value), one naming a combo selects the entry of that index when it has one; the Second Drum
    /// row's lines count only in a game with a second drum; every other line is passed over. The first
    /// line is not checked; a second line that is not N is refused with wrongGameFileMessage(), and a
    /// file of a game of another shape (its [Shape] group; a file without one is of six numbers without
    /// a second drum) with wrongShapeMessage.
    static Expected<FilterOptions> read(std::string_view text, const GameShape& shape, FilterOptions options);
    /// The file of a six-number game of ballCount numbers.
    static Expected<FilterOptions> read(std::string_view text, int ballCount, FilterOptions options);
};

/// "5/69 + 1/26", "6/49": the main numbers of a shape, and its second drum's.
std::string shapeText(const GameShape& shape);

/// "This filter file is for a game of 5/69 + 1/26; the current game is 6/49."
WindowText wrongShapeText(const GameShape& file, const GameShape& game);
/// Its English.
std::string wrongShapeMessage(const GameShape& file, const GameShape& game);

} // namespace kw::filtration
