#include "core/tickets/arrivednews.h"

#include <set>
#include <utility>

namespace kw::tickets {

std::vector<DrawTickets> newlyPlayedDraws(const TicketBook& before, const TicketBook& after)
{
    std::set<std::pair<std::string, int>> known;
    for (const DrawTickets& row : before.draws) {
        known.emplace(row.draw.date, row.draw.round);
    }
    std::vector<DrawTickets> arrived;
    for (const DrawTickets& row : after.draws) {
        if (!known.contains({row.draw.date, row.draw.round})) {
            arrived.push_back(row);
        }
    }
    return arrived;
}

std::string newsOfPlayedDraws(const std::vector<DrawTickets>& arrived)
{
    if (arrived.empty()) {
        return {};
    }
    DrawTickets sum;
    for (const DrawTickets& row : arrived) {
        sum.add(row);
    }
    const std::string tickets = std::to_string(sum.tickets) + (sum.tickets == 1 ? " ticket" : " tickets");
    std::string news =
        arrived.size() == 1
            ? "My Tickets: " + tickets + " on " + arrived.front().draw.date + " won "
            : "My Tickets: " + std::to_string(arrived.size()) + " draws played, " + tickets + ", won ";
    news += amountText(sum.won);
    if (const std::optional<Tier> best = sum.best()) {
        news += " (best: " + std::string(tierLabel(*best)) + ")";
    }
    return news;
}

} // namespace kw::tickets
