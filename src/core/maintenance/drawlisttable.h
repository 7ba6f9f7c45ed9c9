#pragma once

#include "core/model/draw.h"
#include "core/views/viewtable.h"

namespace kw::maintenance {

/// The grid of the winning-number editor: one row per draw in the given order, "Date" and
/// "Drawings", the six numbers written as two digits each and joined by commas.
views::ViewTable drawListTable(const DrawList& draws);

} // namespace kw::maintenance
