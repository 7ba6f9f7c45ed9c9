#pragma once

#include "core/model/draw.h"
#include "core/views/pairs/pairtally.h"
#include "core/views/viewtable.h"

namespace kw::views {

bool isPairViewCode(int viewCode);

/// What a pair table of the Frequency panel is built from besides the draws.
struct PairViewRequest {
    int viewCode = 0;    ///< kPairsView, kTriplesView or kCompanionsView
    int ballCount = 0;   ///< N of the game
    int companionOf = 1; ///< the number whose companions kCompanionsView lists
    int order = 0; ///< a frequency order (Amount, Expected, Difference, NowMiss); 0 keeps 01-02, 01-03 ...
};

/// The tally the view lists: pairs, triples, or the pairs holding the companion number.
PairTableRequest pairTallyRequest(const PairViewRequest& request);

/// The rows as a grid: Pair (or Triple), Amount, Expected, Difference, NowMiss, MaxMiss, as the
/// `pairs` command writes them; a negative difference is red.
ViewTable pairViewTable(const std::vector<PairRow>& rows);

/// The pair table of the draws of a range given newest first. Throws Failure for a
/// code that is no pair view, or a request that tallyPairs refuses.
ViewTable buildPairView(const DrawList& newestFirst, const PairViewRequest& request);

} // namespace kw::views
