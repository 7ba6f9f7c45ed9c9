#pragma once

#include "core/filtration/check/ticketcheck.h"
#include "core/model/draw.h"
#include "core/model/expected.h"
#include "core/model/game.h"
#include "workspace/filtration/resultfile.h"
#include "workspace/filtration/task.h"

#include <QString>
#include <QStringList>

namespace kw::workspace {

class Workspace;

/// Check: the tickets of a result against the draws of a game dated from..to, both included.
struct CheckRequest {
    Game game;
    ResultFile tickets = ResultFile::shown();
    QString from; ///< empty, with `to` empty too: the newest draw alone
    QString to;
};

/// The check, with its draws read now; a named file must hold tickets of the game, the result on
/// show may hold tickets of any game of its shape. The task matches the main numbers of every ticket
/// against each draw's.
Expected<Task<filtration::TicketCheck>> prepareCheck(Workspace& workspace, CheckRequest request);

/// The draws a check matches the tickets against: those dated from..to, oldest first, or the newest
/// draw alone when neither end is given. Throws Failure.
DrawList checkDraws(Workspace& workspace, const Game& game, const QString& from, const QString& to);

/// The dates of the game's draws, oldest first: the range a check can be asked for. Throws Failure.
QStringList drawDates(Workspace& workspace, const Game& game);

} // namespace kw::workspace
