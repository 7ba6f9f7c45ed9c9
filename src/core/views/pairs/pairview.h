#pragma once

#include "core/model/draw.h"
#include "core/model/gameshape.h"
#include "core/views/pairs/pairtally.h"
#include "core/views/viewcodes.h"
#include "core/views/viewtable.h"

namespace kw::views {

/// What a pair table of the Frequency panel is built from besides the draws.
struct PairViewRequest {
    ViewCode view = ViewCode::Pairs; ///< one of the pair views
    GameShape shape;                 ///< of the game
    int companionOf = 1;             ///< the number whose companions ViewCode::Companions lists
    int order = 0; ///< a frequency order (Amount, Expected, Difference, NowMiss); 0 keeps 01-02, 01-03 ...
};

/// The tally the view lists: pairs, triples, the pairs holding the companion number, or the pairs of
/// the second drum's numbers.
PairTableRequest pairTallyRequest(const PairViewRequest& request);

/// The rows as a grid, in the columns of the row layout the `pairs` command writes.
ViewTable pairViewTable(const std::vector<PairRow>& rows);

/// The pair table of the draws of a range given newest first. Throws Failure for a view that is no
/// pair view, a view the game has not (requireView), or a request that tallyPairs refuses.
ViewTable buildPairView(const DrawList& newestFirst, const PairViewRequest& request);

} // namespace kw::views
