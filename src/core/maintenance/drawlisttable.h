#pragma once

#include "core/model/draw.h"
#include "core/views/viewtable.h"

namespace kw::maintenance {

/// The grid of the winning-number editor: one row per draw in the given order, "Date" and
/// "Drawings", the main numbers written as two digits each and joined by commas, then, for a game with
/// a second drum, " + " and its numbers ("14,20,59,60,61 + 25").
views::ViewTable drawListTable(const DrawList& draws);

} // namespace kw::maintenance
