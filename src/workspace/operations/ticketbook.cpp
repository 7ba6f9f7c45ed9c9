#include "workspace/operations/ticketbook.h"

#include "core/tickets/resultfiletickets.h"
#include "core/tickets/ticketrules.h"
#include "core/tickets/tierlists.h"
#include "data/drawstore.h"
#include "data/ticketstore.h"
#include "data/transaction.h"
#include "workspace/filtration/resultfile.h"
#include "workspace/filtration/shownresult.h"
#include "workspace/workspace.h"

#include <QFileInfo>
#include <limits>

namespace kw::workspace {

namespace {

// "past 92233720368547758.07, the most it can count", for the refusals of sums the book cannot hold.
/// The most the sums of a ticket book can count.
std::string mostCountable()
{
    return tickets::amountText(std::numeric_limits<tickets::Cents>::max());
}

} // namespace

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
    if (!tickets && request.source == tickets::TicketSource::ShownResult) {
        // The window's work file is no file the user knows.
        return Failure(toldWithoutWorkFiles(QFileInfo(request.resultFile).path(), tickets.message()));
    }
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
            throw Failure(
                WindowText(KW_TRANSLATE_NOOP("Tickets", "The draw date %1 lies before the first draw of "
                                                        "%2, %3; no ticket was recorded."),
                           {set.firstDate, game.displayName, first.front().date}));
        }
        // The book is read and the set added in one transaction: another program's set cannot slip in
        // between and take the sums past what they can hold.
        data::inTransaction(workspace.database(), QStringLiteral("Recording the tickets"), [&] {
            data::TicketStore store = data::TicketStore(workspace.database(), game);
            std::vector<tickets::TicketSet> sets = store.sets();
            sets.push_back(set);
            if (!tickets::bookAmountsFit(sets, store.prizes())) {
                throw Failure(
                    WindowText(KW_TRANSLATE_NOOP("Tickets", "These tickets would take the sums of the "
                                                            "ticket book of %1 past %2, the most it can "
                                                            "count; no ticket was recorded."),
                               {game.displayName, mostCountable()}));
            }
            store.addSet(set);
        });
        return set.tickets.size();
    });
}

Expected<tickets::TicketBook> readTicketBook(Workspace& workspace, const TicketBookRequest& request)
{
    return attempt([&] {
        data::TicketStore store = data::TicketStore(workspace.database(), request.game);
        const std::vector<tickets::TicketSet> sets = store.sets();
        const tickets::PrizeTable prizes = store.prizes();
        // What another program wrote into the book is not scored past what its sums can hold.
        if (!tickets::bookAmountsFit(sets, prizes)) {
            throw Failure(
                WindowText(KW_TRANSLATE_NOOP("Tickets", "The sums of the ticket book of %1 would go past "
                                                        "%2, the most it can count: delete some of its "
                                                        "sets, or lower the prizes."),
                           {request.game.displayName, mostCountable()}));
        }
        return tickets::scoreTickets(
            sets, data::DrawStore(workspace.database(), request.game).all(data::DrawOrder::OldestFirst),
            prizes, request.from.toStdString(), request.to.toStdString());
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
        return Failure(
            WindowText(KW_TRANSLATE_NOOP("Tickets", "The prize tiers of %1 do not fit %2, whose tickets "
                                                    "cannot meet them all; nothing was saved."),
                       {std::string(list ? list->games : prizes.tierList), game.displayName}));
    }
    return attempt([&] {
        data::inTransaction(workspace.database(), QStringLiteral("Saving the prizes"), [&] {
            data::TicketStore store = data::TicketStore(workspace.database(), game);
            if (!tickets::bookAmountsFit(store.sets(), prizes)) {
                throw Failure(
                    WindowText(KW_TRANSLATE_NOOP("Tickets", "These prizes would take the sums of the "
                                                            "ticket book of %1 past %2, the most it can "
                                                            "count; the prizes were not changed."),
                               {game.displayName, mostCountable()}));
            }
            store.setPrizes(prizes);
        });
    });
}

} // namespace kw::workspace
