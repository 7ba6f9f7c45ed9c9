#include "workspace/operations/odds.h"

#include "core/metrics/fastmetrics.h"
#include "core/statistics/tierlists.h"
#include "core/tickets/prizetable.h"
#include "core/tickets/resultfiletickets.h"
#include "workspace/filtration/resultfile.h"
#include "workspace/operations/ticketbook.h"
#include "workspace/workspace.h"

namespace kw::workspace {

namespace {

/// The ticket book's prize for a tier: the five pick-six tiers have theirs, under the same names.
std::optional<tickets::Cents> prizeOf(const tickets::PrizeTable& prizes, const statistics::PrizeTier& tier)
{
    const std::optional<tickets::Tier> booked = tickets::tierNamed(statistics::prizeTierName(tier));
    return booked ? prizes.prizes[tickets::indexOf(*booked)] : std::nullopt;
}

std::vector<statistics::PlayedTicket> ticketsOf(const QString& file, int ballCount)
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
    std::vector<statistics::PlayedTicket> played;
    for (const Combination& ticket : *reading) {
        played.push_back({metrics::fast::numberMask(ticket), 0});
    }
    return played;
}

} // namespace

Expected<statistics::OddsTable> gameOdds(Workspace& workspace, const OddsRequest& request)
{
    return attempt([&] {
        statistics::OddsParams params;
        params.shape = statistics::shapeOf(request.game);
        params.tiers = statistics::tiersOf(request.game);
        const tickets::PrizeTable prizes = ticketPrizes(workspace, request.game).value();
        params.price = prizes.price;
        for (const statistics::PrizeTier& tier : params.tiers) {
            params.prizes.push_back(prizeOf(prizes, tier));
        }
        if (!request.ticketFile.isEmpty()) {
            params.tickets = ticketsOf(request.ticketFile, request.game.ballCount);
        }
        params.progress = request.progress;
        return statistics::computeOdds(params);
    });
}

} // namespace kw::workspace
