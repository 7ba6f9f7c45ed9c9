#include "workspace/operations/ticketbook.h"

#include "core/tickets/resultfiletickets.h"
#include "core/tickets/ticketrules.h"
#include "core/tickets/tierlists.h"
#include "data/drawstore.h"
#include "data/ticketstore.h"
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
    Expected<std::vector<tickets::Ticket>> tickets = tickets::readResultTickets(
        request.resultFile.toStdString(), isTextResult(request.resultFile), request.game.shape());
    if (!tickets) {
        return tickets.failure();
    }
    set.tickets = std::move(*tickets);
    return set;
}

Expected<std::size_t> recordTickets(Workspace& workspace, const Game& game, const tickets::TicketSet& set)
{
    if (const Expected<void> checked = tickets::checkTicketSet(set, game.shape()); !checked) {
        return checked.failure();
    }
    return attempt([&]() -> std::size_t {
        const DrawList first = data::DrawStore(workspace.database(), game).all(data::DrawOrder::OldestFirst);
        if (!first.empty() && set.firstDate < first.front().date) {
            throw Failure("The draw date " + set.firstDate + " lies before the first draw of " +
                          game.displayName + ", " + first.front().date + "; no ticket was recorded.");
        }
        data::TicketStore(workspace.database(), game).addSet(set);
        return set.tickets.size();
    });
}

Expected<tickets::TicketBook> readTicketBook(Workspace& workspace, const TicketBookRequest& request)
{
    return attempt([&] {
        data::TicketStore store = data::TicketStore(workspace.database(), request.game);
        return tickets::scoreTickets(
            store.sets(),
            data::DrawStore(workspace.database(), request.game).all(data::DrawOrder::OldestFirst),
            store.prizes(), request.from.toStdString(), request.to.toStdString());
    });
}

Expected<void> removeTicketSet(Workspace& workspace, const Game& game, long long setId)
{
    return attempt([&] { data::TicketStore(workspace.database(), game).removeSet(setId); });
}

Expected<tickets::PrizeTable> ticketPrizes(Workspace& workspace, const Game& game)
{
    return attempt([&] { return data::TicketStore(workspace.database(), game).prizes(); });
}

Expected<void> setTicketPrizes(Workspace& workspace, const Game& game, const tickets::PrizeTable& prizes)
{
    const tickets::NamedTierList* list = tickets::findTierList(prizes.tierList);
    if (list == nullptr || !tickets::tierListFits(list->name, game.shape())) {
        return Failure("The prize tiers of " + std::string(list ? list->games : prizes.tierList) +
                       " do not fit " + game.displayName +
                       ", whose tickets cannot meet them all; nothing was saved.");
    }
    return attempt([&] { data::TicketStore(workspace.database(), game).setPrizes(prizes); });
}

} // namespace kw::workspace
