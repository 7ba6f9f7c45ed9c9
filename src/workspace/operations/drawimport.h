#pragma once

#include "core/model/failure.h"
#include "core/model/game.h"
#include "data/drawstore.h"

#include <string>
#include <string_view>

namespace kw::workspace {

class Workspace;

/// What an import of a draw history file did: the draws added and left out, or why the file was
/// refused.
struct DrawImport {
    std::string error; ///< the reading's message naming the first bad line; empty when the file was read
    data::ImportCount count;

    bool ok() const { return error.empty(); }
};

/// Adds the draws of a draw history file (header date,n1..n6,bonus1,bonus2) to the game; a file with
/// a bad row adds nothing, and draws already stored are left out and counted. Throws Failure when
/// the database refuses them.
DrawImport importDrawHistory(Workspace& workspace, const Game& game, std::string_view text);

} // namespace kw::workspace
