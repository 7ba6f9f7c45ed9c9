#pragma once

#include "core/model/draw.h"
#include "core/model/gameshape.h"
#include "core/views/viewtable.h"

namespace kw::maintenance {

/// The grid of the winning-number editor for the draws of a game of this shape: one row per draw in
/// the given order, "Date" and "Drawings", the main numbers written as two digits each and joined by
/// commas, followed by " + " and the bonus numbers of a game that draws them ("01,06,12,20,31,46 +
/// 07") and by " + " and the numbers of a second drum ("14,20,59,60,61 + 25"). A date that holds two
/// draws shows each one's round beside it ("2026-10-17 #2").
views::ViewTable drawListTable(const DrawList& draws, const GameShape& shape = {});

} // namespace kw::maintenance
