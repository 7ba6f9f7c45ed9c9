#pragma once

#include "core/model/expected.h"
#include "core/model/game.h"
#include "core/views/rangeselectors.h"

namespace kw::workspace {

class Workspace;

/// The date range selectors of the analysis panels, filled from the game's stored draws as the
/// occasion fills them; every pair empty for the window on no database (an empty game). A failure when
/// the dates cannot be read.
Expected<views::RangeSelectors> viewRanges(Workspace& workspace, const Game& game,
                                           views::RangeFillVariant occasion);

} // namespace kw::workspace
