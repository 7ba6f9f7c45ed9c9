#pragma once

#include "core/filtration/progress.h"
#include "core/model/expected.h"
#include "core/model/game.h"
#include "core/odds/oddstable.h"
#include "core/tickets/prizetable.h"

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
/// (odds::drawsWinningAny) and when the database cannot read the prizes.
Expected<odds::OddsTable> gameOdds(Workspace& workspace, const OddsRequest& request);

/// What the odds of the game's tickets are worked out from at these prices and prizes (the ticket
/// book's, as ticketPrizes reads them): the game's shape, its tiers with the prize of each, the price.
odds::OddsParams oddsParams(const Game& game, const tickets::PrizeTable& prizes);

/// The odds of the tickets of a result file of the game (a result text file or a combination file)
/// played together on one draw, from the params oddsParams gives. Reads the file and nothing of the
/// workspace, so that a window runs it on a worker thread; fails as gameOdds does for a ticket file.
Expected<odds::OddsTable> ticketFileOdds(odds::OddsParams params, const QString& ticketFile,
                                         const filtration::ProgressCallback& progress);

/// What one ticket of the game wins on one draw on average at these prizes, in units of the currency:
/// what the tickets of the ticket book were expected to win is this for each ticket played. A tier
/// without a prize counts 0, as it does in what the book says was won.
Expected<double> expectedWinnings(const Game& game, const tickets::PrizeTable& prizes);

} // namespace kw::workspace
