#pragma once

#include "core/model/draw.h"

namespace kw::views {

/// Throws a Failure naming the draw unless its main numbers are k ascending numbers of 1..N: a view
/// of a game counts only the draws of its shape.
void requireMainNumbers(const Draw& draw, Pick pick);

/// Throws a Failure naming the draw unless it holds s ascending numbers of 1..M of the second drum.
void requireSecondNumbers(const Draw& draw, Pick second);

} // namespace kw::views
