#pragma once

#include "core/model/failure.h"
#include "core/model/game.h"
#include "core/tickets/ticketbook.h"
#include "core/tickets/ticketset.h"
#include "core/tickets/typedtickets.h"

#include <QString>
#include <cstddef>
#include <string>

namespace kw::workspace {

class Workspace;

/// What recording a set of tickets did: how many tickets it recorded, or why it recorded none.
struct TicketRecording {
    std::string error; ///< empty when the set was recorded
    std::size_t recorded = 0;

    bool ok() const { return error.empty(); }
};

/// Records the set in the game's ticket book. A set that tickets::setProblem finds fault with, or
/// whose date lies before the game's first stored draw, is refused and nothing is recorded. Throws
/// Failure when the database cannot read the draws or store the set.
TicketRecording recordTickets(Workspace& workspace, const Game& game, const tickets::TicketSet& set);

/// The tickets of a result file the user names, for a game of ballCount numbers: a name ending in
/// ".txt" is a result text file, any other a combination file (see tickets::readResultTickets).
/// Throws Failure when the file cannot be read.
tickets::TicketReading ticketsOfResultFile(const QString& path, int ballCount);

/// The game's ticket book scored against its stored draws, as tickets::scoreTickets scores it; the rows
/// are the draws dated from..to (an empty bound leaves that end open). Throws Failure.
tickets::TicketBook readTicketBook(Workspace& workspace, const Game& game, const QString& from = {},
                                   const QString& to = {});

} // namespace kw::workspace
