#pragma once

#include "core/model/gameshape.h"

#include <span>
#include <string>
#include <string_view>

namespace kw::maintenance {

/// The dates over which one product of an operator drew one shape. When an operator changes the
/// matrix the new matrix is a new game, while its results file goes on listing the draws of each.
struct GameEra {
    std::string_view first; ///< yyyy-mm-dd of its first day
    std::string_view last;  ///< yyyy-mm-dd of its last day; empty for the shape drawn today
    GameShape shape;
};

/// Why the draw of `date`, which a file of the product of these eras lists, is not a draw of a game of
/// `shape`: it was drawn in another shape ("a draw of the 5/59 + 1/35 game of 2012-01-15 ..
/// 2015-10-06, not of this 5/69 + 1/26 game"), or before every era (the eras are oldest first).
/// Empty when it is a draw of this game's.
std::string otherEraReason(std::span<const GameEra> eras, std::string_view date, const GameShape& shape);

} // namespace kw::maintenance
