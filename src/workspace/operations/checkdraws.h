#pragma once

#include "core/model/draw.h"
#include "core/model/failure.h"
#include "core/model/game.h"

#include <QString>

namespace kw::workspace {

class Workspace;

/// The draws Check matches the tickets against: those dated from..to, oldest first, or the newest
/// draw alone when neither end is given. Throws Failure.
DrawList checkDraws(Workspace& workspace, const Game& game, const QString& from, const QString& to);

} // namespace kw::workspace
