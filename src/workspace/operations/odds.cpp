/*
 * Gathers what odds::computeOdds needs from a game, its prize table and, when one is named, a file
 * of tickets. oddsParams lays the base for both the single ticket and the set; ticketFileOdds adds
 * the tickets as number masks. Failures raised on the way surface as the failed Expected of the
 * enclosing attempt.
 */
#include "workspace/operations/odds.h"

#include "core/tickets/prizetable.h"
#include "core/tickets/resultfiletickets.h"
#include "core/tickets/widemask.h"
#include "workspace/filtration/resultfile.h"
#include "workspace/operations/ticketbook.h"
#include "workspace/workspace.h"

namespace kw::workspace {

namespace {

std::vector<odds::PlayedTicket> ticketsOf(const QString& file, const GameShape& shape)
{
    Expected<std::vector<tickets::Ticket>> reading =
        tickets::readResultTickets(file.toStdString(), isTextResult(file), shape);
    if (!reading.ok()) {
        // The reader speaks of recording tickets in the ticket book; here none is recorded anyway.
        std::string message = reading.message();
        constexpr std::string_view kRecording = "; no ticket was recorded.";
        if (message.ends_with(kRecording)) {
            message.replace(message.size() - kRecording.size(), kRecording.size(), ".");
        }
        throw Failure(message);
    }
    std::vector<odds::PlayedTicket> played;
    for (const tickets::Ticket& ticket : *reading) {
        played.push_back({tickets::maskOf(ticket.main), tickets::maskOf(ticket.second)});
    }
    return played;
}

} // namespace

odds::OddsParams oddsParams(const Game& game, const tickets::PrizeTable& prizes)
{
    odds::OddsParams params;
    params.shape = odds::shapeOf(game);
    params.tiers = prizes.tiers;
    params.prizes = prizes.prizes;
    params.price = prizes.price;
    return params;
}

Expected<odds::OddsTable> ticketFileOdds(odds::OddsParams params, const QString& ticketFile,
                                         const filtration::ProgressCallback& progress)
{
    return attempt([&] {
        // The file is read against the shape already in params, so oddsParams must have filled it
        // first.
        params.tickets = ticketsOf(ticketFile, odds::gameShapeOf(params.shape));
        params.progress = progress;
        return odds::computeOdds(params);
    });
}

Expected<odds::OddsTable> gameOdds(Workspace& workspace, const OddsRequest& request)
{
    return attempt([&] {
        odds::OddsParams params = oddsParams(request.game, ticketPrizes(workspace, request.game).value());
        // Without a file params.tickets stays as oddsParams left it, and request.progress is not
        // used.
        if (!request.ticketFile.isEmpty()) {
            return ticketFileOdds(std::move(params), request.ticketFile, request.progress).value();
        }
        return odds::computeOdds(params);
    });
}

Expected<double> expectedWinnings(const Game& game, const tickets::PrizeTable& prizes)
{
    return attempt([&] { return odds::computeOdds(oddsParams(game, prizes)).total.expected; });
}

} // namespace kw::workspace
