#pragma once

#include "core/maintenance/importcount.h"
#include "core/model/expected.h"
#include "core/model/game.h"

#include <string_view>

namespace kw::workspace {

class Workspace;

/// Adds the draws of a draw history file (header date,n1..n6,bonus1,bonus2, or the fields of the
/// game's shape: maintenance::drawCsvHeader) to the game. The inner
/// result counts the draws added and those left out because they are stored already, or fails with
/// the reading's message, which names the first bad line: a file with a bad row adds nothing. The
/// outer one fails when the database refuses the draws.
Expected<Expected<maintenance::ImportCount>> importDrawHistory(Workspace& workspace, const Game& game,
                                                               std::string_view text);

} // namespace kw::workspace
