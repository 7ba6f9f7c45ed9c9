#include "workspace/operations/odds.h"

#include "core/metrics/fastmetrics.h"
#include "core/odds/tierlists.h"
#include "core/tickets/prizetable.h"
#include "core/tickets/resultfiletickets.h"
#include "workspace/filtration/resultfile.h"
#include "workspace/operations/ticketbook.h"
#include "workspace/workspace.h"

namespace kw::workspace {

namespace {

/// The ticket book's prize for a tier: the five pick-six tiers have theirs, under the same names.
std::optional<tickets::Cents> prizeOf(const tickets::PrizeTable& prizes, const odds::PrizeTier& tier)
{
    const std::optional<tickets::Tier> booked = tickets::tierNamed(odds::prizeTierName(tier));
    return booked ? prizes.prizes[tickets::indexOf(*booked)] : std::nullopt;
}

std::vector<odds::PlayedTicket> ticketsOf(const QString& file, int ballCount)
{
    Expected<std::vector<Combination>> reading =
        tickets::readResultTickets(file.toStdString(), isTextResult(file), ballCount);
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
    for (const Combination& ticket : *reading) {
        played.push_back({metrics::fast::numberMask(ticket), 0});
    }
    return played;
}

} // namespace

odds::OddsParams oddsParams(const Game& game, const tickets::PrizeTable& prizes)
{
    odds::OddsParams params;
    params.shape = odds::shapeOf(game);
    params.tiers = odds::tiersOf(game);
    params.price = prizes.price;
    for (const odds::PrizeTier& tier : params.tiers) {
        params.prizes.push_back(prizeOf(prizes, tier));
    }
    return params;
}

Expected<odds::OddsTable> ticketFileOdds(odds::OddsParams params, const QString& ticketFile,
                                         const filtration::ProgressCallback& progress)
{
    return attempt([&] {
        params.tickets = ticketsOf(ticketFile, params.shape.ballCount);
        params.progress = progress;
        return odds::computeOdds(params);
    });
}

Expected<odds::OddsTable> gameOdds(Workspace& workspace, const OddsRequest& request)
{
    return attempt([&] {
        odds::OddsParams params = oddsParams(request.game, ticketPrizes(workspace, request.game).value());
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
