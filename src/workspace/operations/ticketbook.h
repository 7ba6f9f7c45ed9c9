#pragma once

#include "core/model/expected.h"
#include "core/model/game.h"
#include "core/tickets/prizetable.h"
#include "core/tickets/ticketbook.h"
#include "core/tickets/ticketset.h"

#include <QString>
#include <cstddef>
#include <vector>

namespace kw::workspace {

class Workspace;

/// Tickets a user played, as the window and the command line ask to record them: typed ones, or those
/// of a result file (the Filtration result's work file, for the result on show), for drawCount draws
/// from the first on or after firstDate, in the game's book.
struct TicketRequest {
    Game game;
    tickets::TicketSource source = tickets::TicketSource::Typed;
    QString resultFile;                 ///< a result text file (".txt") or a combination file; not for Typed
    std::vector<tickets::Ticket> typed; ///< for Typed
    QString firstDate;                  ///< yyyy-mm-dd
    int drawCount = 1;
};

/// The set of tickets the request asks to record: the typed ones, or those of its result file, named
/// by the file's name. Reads the file and nothing of the workspace, so a window runs it on a worker
/// thread. A failure names the first bad line or record of the file, or why it cannot be read; the
/// result on show is called so, not by its work file.
Expected<tickets::TicketSet> requestedTickets(const TicketRequest& request);

/// Records the set in the game's ticket book and gives how many tickets it recorded. A set that
/// tickets::checkTicketSet refuses, whose date lies before the game's first stored draw, or that would
/// take the book's sums past what they can hold (tickets::bookAmountsFit), is refused and nothing is
/// recorded; so when the database cannot read the draws or store the set.
Expected<std::size_t> recordTickets(Workspace& workspace, const Game& game, const tickets::TicketSet& set);

/// Which rows of a game's ticket book are asked for: the draws dated from..to (an empty bound leaves
/// that end open).
struct TicketBookRequest {
    Game game;
    QString from;
    QString to;
};

/// The game's ticket book scored against its stored draws, as tickets::scoreTickets scores it; the
/// window shows it and the report writes it. A failure when the book or the draws cannot be read.
Expected<tickets::TicketBook> readTicketBook(Workspace& workspace, const TicketBookRequest& request);

/// Deletes the game's set of this number and its tickets.
Expected<void> removeTicketSet(Workspace& workspace, const Game& game, long long setId);

/// The game's prize tiers, ticket price and fixed prizes (data::TicketStore::prizes): the list chosen for
/// it or its own, and the amounts set, or the operator's fixed ones while none are.
Expected<tickets::PrizeTable> ticketPrizes(Workspace& workspace, const Game& game);

/// Makes these the game's prize tiers, ticket price and fixed prizes. Refused, and nothing saved, for a
/// list of tiers that does not fit the game (tickets::tierListFits), and for prizes that would take the
/// sums of the book past what they can hold.
Expected<void> setTicketPrizes(Workspace& workspace, const Game& game, const tickets::PrizeTable& prizes);

} // namespace kw::workspace
