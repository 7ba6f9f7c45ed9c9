#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/model/draw.h"
#include "core/model/expected.h"

#include <string>
#include <vector>

namespace kw::maintenance {

/// What the draws of an operator's results file add to a game's stored draws.
struct OfficialMerge {
    DrawList added; ///< the draws to store, oldest first (by date, then round)
    int older = 0;  ///< draws dated before the oldest stored one, left out
};

/// Compares the draws of a results file with the stored draws of the game. A draw whose date and round
/// are stored must hold the same main numbers and numbers of the second drum, or the merge is refused
/// naming its date (and round);
/// one that is not stored is added, unless it is older than the oldest stored draw: a history that
/// starts late starts where the game as stored began (Lotto Texas had other numbers before it).
Expected<OfficialMerge> mergeOfficialDraws(const DrawList& stored, const std::vector<OfficialDraw>& official);

} // namespace kw::maintenance
