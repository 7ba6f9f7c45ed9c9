#pragma once

#include "core/model/game.h"

#include <vector>

namespace kw::maintenance {

/// The longest short name of a game a player adds.
inline constexpr std::size_t kLongestShortName = 20;

/// The checks of a game a player adds to the catalogue or changes there, the same from the Lottery Set
/// and from `games add`: a short name of 1 to 20 letters, digits and underscores that starts with a
/// letter (it names the game's draw table), not kept for the program's own tables (`kw_...`,
/// `sqlite_...`) and no game of `others` has in any letter case; a display name that is not empty and
/// that no game of `others` has (the game switch finds a game by it); a shape that a game can have
/// (requirePossible). `others` is the catalogue without the game itself. Throws a Failure naming the
/// first fault.
void requireCatalogueEntry(const Game& game, const std::vector<Game>& others);

} // namespace kw::maintenance
