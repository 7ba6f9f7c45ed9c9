#pragma once

#include "core/model/expected.h"
#include "core/model/game.h"

#include <string>
#include <vector>

namespace kw::workspace {

class Workspace;

/// The current game; fails with "No game is loaded." when none could be loaded.
Expected<Game> loadedGame(const Workspace& workspace);

/// Every game of the catalogue, in `ID` order.
Expected<std::vector<Game>> catalogueGames(Workspace& workspace);

/// The games the Lottery Set offers (those whose `check` is "OK"), in `ID` order.
Expected<std::vector<Game>> offeredGames(Workspace& workspace);

/// Makes the first game with this display name current, for this run and the next start, and gives
/// it. A game that cannot be played or whose draws cannot be read never becomes current, so the
/// next start cannot fail on it; the current game stays then.
Expected<Game> switchToGame(Workspace& workspace, const std::string& displayName);

/// Adds a game of any shape to the catalogue, with an empty draw table, offered in the Lottery Set
/// (`check` "OK"), and gives it as stored. Fails, adding nothing, for a game that
/// maintenance::requireCatalogueEntry refuses (a short name or name in use, a shape no game can have)
/// and when the database refuses.
Expected<Game> addGame(Workspace& workspace, Game game);

/// Changes the name, country and shape of the catalogue's game of the same short name (which names
/// its draw table and does not change), with the checks of addGame, and gives it as stored; the current
/// game takes the change at once. Fails, changing nothing, for another shape while the game has draws:
/// a game that draws another shape is a new game.
Expected<Game> changeGame(Workspace& workspace, Game game);

} // namespace kw::workspace
