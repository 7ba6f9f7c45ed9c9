#pragma once

#include "core/filtration/progress.h"
#include "core/model/expected.h"
#include "core/model/game.h"
#include "core/statistics/oddstable.h"

#include <QString>

namespace kw::workspace {

class Workspace;

/// The odds of one ticket of a game, or of a set of tickets played together on one draw.
struct OddsRequest {
    Game game;
    QString ticketFile; ///< a result file of the tickets (a result text file or a combination file); empty
                        ///< for one ticket
    filtration::ProgressCallback progress; ///< while the draws in which the set wins are counted
};

/// Every prize tier of the game with the draws that reach it, its chance and the game's fixed prize
/// for it (from the ticket book), winning any, and what a ticket returns at the game's price. Fails
/// when the ticket file is no result of the game, when the set cannot be counted
/// (statistics::drawsWinningAny) and when the database cannot read the prizes.
Expected<statistics::OddsTable> gameOdds(Workspace& workspace, const OddsRequest& request);

} // namespace kw::workspace
