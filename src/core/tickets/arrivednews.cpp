#include "core/tickets/arrivednews.h"

#include <set>
#include <utility>

namespace kw::tickets {

ArrivedDraws newlyPlayedDraws(const TicketBook& before, const TicketBook& after)
{
    std::set<std::pair<std::string, int>> known;
    for (const DrawTickets& row : before.draws) {
        known.emplace(row.draw.date, row.draw.round);
    }
    ArrivedDraws arrived{{}, after.prizes.tiers};
    for (const DrawTickets& row : after.draws) {
        if (!known.contains({row.draw.date, row.draw.round})) {
            arrived.draws.push_back(row);
        }
    }
    return arrived;
}

std::string newsOfPlayedDraws(const ArrivedDraws& arrived)
{
    if (arrived.draws.empty()) {
        return {};
    }
    DrawTickets sum;
    for (const DrawTickets& row : arrived.draws) {
        sum.add(row);
    }
    const std::string tickets = std::to_string(sum.tickets) + (sum.tickets == 1 ? " ticket" : " tickets");
    std::string news =
        arrived.draws.size() == 1
            ? "My Tickets: " + tickets + " on " + arrived.draws.front().draw.date + " won "
            : "My Tickets: " + std::to_string(arrived.draws.size()) + " draws played, " + tickets + ", won ";
    news += amountText(sum.won);
    if (const std::optional<std::size_t> best = sum.best(); best && *best < arrived.tiers.size()) {
        news += " (best: " + prizeTierWords(arrived.tiers[*best]) + ")";
    }
    return news;
}

} // namespace kw::tickets
