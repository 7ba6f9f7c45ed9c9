#include "workspace/operations/ticketbook.h"

#include "core/tickets/resultfiletickets.h"
#include "core/tickets/ticketrules.h"
#include "workspace/filtration/resultfile.h"
#include "workspace/workspace.h"

#include <QFileInfo>

namespace kw::workspace {

Expected<tickets::TicketSet> requestedTickets(const TicketRequest& request)
{
    tickets::TicketSet set;
    set.firstDate = request.firstDate.toStdString();
    set.drawCount = request.drawCount;
    set.source = request.source;
    if (request.source == tickets::TicketSource::Typed) {
        set.tickets = request.typed;
        return set;
    }
    if (request.source == tickets::TicketSource::ResultFile) {
        set.sourceName = QFileInfo(request.resultFile).fileName().toStdString();
    }
    Expected<std::vector<Combination>> tickets = tickets::readResultTickets(
        request.resultFile.toStdString(), isTextResult(request.resultFile), request.game.ballCount);
    if (!tickets) {
        return tickets.failure();
    }
    set.tickets = std::move(*tickets);
    return set;
}

Expected<std::size_t> recordTickets(Workspace& workspace, const Game& game, const tickets::TicketSet& set)
{
    // A ticket is six numbers of 1..60 so far: one of another game would not be a ticket of it.
    if (!game.shape().isPickSix()) {
        return Failure("The ticket book keeps tickets of six numbers of up to 60 only so far; " +
                       game.displayName + " draws " + shortShapeText(game.shape()) +
                       ". No ticket was recorded.");
    }
    if (const Expected<void> checked = tickets::checkTicketSet(set, game.ballCount); !checked) {
        return checked.failure();
    }
    return attempt([&]() -> std::size_t {
        const DrawList first = workspace.drawStore(game).all(data::DrawOrder::OldestFirst);
        if (!first.empty() && set.firstDate < first.front().date) {
            throw Failure("The draw date " + set.firstDate + " lies before the first draw of " +
                          game.displayName + ", " + first.front().date + "; no ticket was recorded.");
        }
        workspace.ticketStore(game).addSet(set);
        return set.tickets.size();
    });
}

Expected<tickets::TicketBook> readTicketBook(Workspace& workspace, const TicketBookRequest& request)
{
    return attempt([&] {
        data::TicketStore store = workspace.ticketStore(request.game);
        return tickets::scoreTickets(store.sets(),
                                     workspace.drawStore(request.game).all(data::DrawOrder::OldestFirst),
                                     store.prizes(), request.from.toStdString(), request.to.toStdString());
    });
}

Expected<void> removeTicketSet(Workspace& workspace, const Game& game, long long setId)
{
    return attempt([&] { workspace.ticketStore(game).removeSet(setId); });
}

Expected<tickets::PrizeTable> ticketPrizes(Workspace& workspace, const Game& game)
{
    return attempt([&] { return workspace.ticketStore(game).prizes(); });
}

Expected<void> setTicketPrizes(Workspace& workspace, const Game& game, const tickets::PrizeTable& prizes)
{
    return attempt([&] { workspace.ticketStore(game).setPrizes(prizes); });
}

} // namespace kw::workspace
