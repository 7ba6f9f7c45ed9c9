#pragma once

#include "core/maintenance/drawcheck.h"
#include "core/model/expected.h"
#include "core/model/game.h"

#include <QString>
#include <vector>

namespace kw::workspace {

class Workspace;

/// The game's stored rows that are no draws of it and that every reader leaves out. A failure when
/// the table cannot be read.
Expected<std::vector<maintenance::DamagedDraw>> damagedDraws(Workspace& workspace, const Game& game);

/// The date of the game's newest stored draw; empty when it has none. A failure when the table cannot
/// be read.
Expected<QString> newestDrawDate(Workspace& workspace, const Game& game);

} // namespace kw::workspace
