#pragma once

#include "core/filtration/combinations/recordlayout.h"
#include "core/filtration/design/drawuniverse.h"
#include "core/filtration/filters/filteroptions.h"
#include "core/model/expected.h"
#include "core/model/game.h"

#include <optional>
#include <vector>

namespace kw::workspace {

class Workspace;

/// The draws inside a pool that a wheel is designed for or a set of tickets is measured on: those
/// holding every key number and, with filter options, those the options keep for the game.
struct UniverseRequest {
    std::vector<int> pool; ///< ascending; without a game, numbers of any six-number game (1..60)
    std::vector<int> keys; ///< 0 to 3 numbers of the pool, ascending
    std::optional<filtration::FilterOptions> filter;
    /// The game whose draws are meant, k main numbers each, and that the filter options run for; a
    /// six-number game of any numbers of 1..60 unless one is named.
    Game game;
};

/// The records of the tickets that a universe's use cases read and write: six numbers of 1..60 of
/// any game for a six-number game of at most 60 numbers without a second drum, as they always were;
/// else the records of the game's shape.
filtration::RecordLayout ticketLayoutOf(const Game& game);

/// The universe, refused in words for the user when it cannot be set up (see checkDrawUniverse and
/// filterSettingsOf), with the game's newest draws that the options' Delete Past Num rows look at.
Expected<filtration::DrawUniverse> drawUniverse(Workspace& workspace, const UniverseRequest& request);

} // namespace kw::workspace
