#pragma once

#include "core/model/draw.h"
#include "core/views/viewtable.h"

namespace kw::maintenance {

/// The grid of the winning-number editor: one row per draw in the given order, "Date" and
/// "Drawings", the six numbers written as two digits each and joined by commas, followed by the
/// bonus numbers of a game with `bonusCount` of them ("01,06,12,20,31,46 + 07"). A date that holds
/// two draws shows each one's round beside it ("2026-10-17 #2").
views::ViewTable drawListTable(const DrawList& draws, int bonusCount = 0);

} // namespace kw::maintenance
