#include "workspace/operations/ticketbook.h"

#include "core/tickets/resultfiletickets.h"
#include "core/tickets/ticketrules.h"
#include "workspace/filtration/resultfile.h"
#include "workspace/workspace.h"

namespace kw::workspace {

TicketRecording recordTickets(Workspace& workspace, const Game& game, const tickets::TicketSet& set)
{
    if (const std::optional<std::string> problem = tickets::setProblem(set, game.ballCount)) {
        return {*problem, 0};
    }
    const DrawList first = workspace.drawStore(game).all(data::DrawOrder::OldestFirst);
    if (!first.empty() && set.firstDate < first.front().date) {
        return {"The draw date " + set.firstDate + " lies before the first draw of " + game.displayName +
                    ", " + first.front().date + "; no ticket was recorded.",
                0};
    }
    workspace.ticketStore(game).addSet(set);
    return {{}, set.tickets.size()};
}

tickets::TicketReading ticketsOfResultFile(const QString& path, int ballCount)
{
    return tickets::readResultTickets(path.toStdString(), isTextResult(path), ballCount);
}

tickets::TicketBook readTicketBook(Workspace& workspace, const Game& game, const QString& from,
                                   const QString& to)
{
    data::TicketStore store = workspace.ticketStore(game);
    return tickets::scoreTickets(store.sets(), workspace.drawStore(game).all(data::DrawOrder::OldestFirst),
                                 store.prizes(), from.toStdString(), to.toStdString());
}

} // namespace kw::workspace
