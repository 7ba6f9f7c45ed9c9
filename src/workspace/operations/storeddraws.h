#pragma once

#include "core/model/draw.h"
#include "core/model/expected.h"
#include "core/model/game.h"

#include <string>

namespace kw::workspace {

class Workspace;

/// The game's draws dated after `date` (yyyy-mm-dd), oldest first: what the feed serves.
Expected<DrawList> drawsAfter(Workspace& workspace, const Game& game, const std::string& date);

} // namespace kw::workspace
