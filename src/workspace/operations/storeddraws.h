#pragma once

#include "core/maintenance/drawcheck.h"
#include "core/model/draw.h"
#include "core/model/expected.h"
#include "core/model/game.h"

#include <string>
#include <vector>

namespace kw::workspace {

class Workspace;

/// The game's draws dated after `date` (yyyy-mm-dd), oldest first: what the feed serves.
Expected<DrawList> drawsAfter(Workspace& workspace, const Game& game, const std::string& date);

/// The game's stored rows that the readers of its draws leave out as damaged, oldest first.
Expected<std::vector<maintenance::DamagedDraw>> damagedDraws(Workspace& workspace, const Game& game);

} // namespace kw::workspace
