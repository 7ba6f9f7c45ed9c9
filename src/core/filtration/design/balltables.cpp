#include "core/filtration/design/balltables.h"

#include <algorithm>

namespace kw::filtration {

std::unique_ptr<BallTables> BallTables::build(const UniverseIndex& universe, const BallWalk& balls)
{
    const std::uint64_t tickets = subsetmasks::binomial(universe.poolSize(), universe.mainCount());
    // Every draw lies in the balls of exactly as many tickets as a ball holds draws.
    const std::uint64_t entries = std::uint64_t{universe.size()} * balls.ballSize();
    if (tickets > kMaxTickets || entries > kMaxEntries) {
        return nullptr;
    }
    auto tables = std::unique_ptr<BallTables>(new BallTables);
    tables->m_masks.assign(tickets, 0);
    tables->m_ticketsFrom.reserve(universe.size() + 1);
    std::vector<std::uint32_t> ranks;
    ranks.reserve(entries);
    std::vector<std::uint32_t> ballCount(tickets + 1, 0);
    for (std::uint32_t draw = 0; draw < universe.size(); ++draw) {
        tables->m_ticketsFrom.push_back(static_cast<std::uint32_t>(ranks.size()));
        balls.forEachTicketNear(universe.draw(draw), [&](std::uint64_t ticket) {
            const std::uint32_t rank = subsetmasks::rank(ticket);
            tables->m_masks[rank] = ticket;
            ranks.push_back(rank);
            ++ballCount[rank];
        });
    }
    tables->m_ticketsFrom.push_back(static_cast<std::uint32_t>(ranks.size()));
    // In ascending order, so that a walk over them goes through memory one way.
    for (std::uint32_t draw = 0; draw < universe.size(); ++draw) {
        std::sort(ranks.begin() + tables->m_ticketsFrom[draw],
                  ranks.begin() + tables->m_ticketsFrom[draw + 1]);
    }

    // The same pairs the other way round, draws in ascending order within each ball.
    tables->m_drawsFrom.assign(tickets + 1, 0);
    for (std::uint64_t rank = 0; rank < tickets; ++rank) {
        tables->m_drawsFrom[rank + 1] = tables->m_drawsFrom[rank] + ballCount[rank];
    }
    tables->m_draws.resize(ranks.size());
    std::vector<std::uint32_t> filled(tables->m_drawsFrom.begin(), tables->m_drawsFrom.end() - 1);
    for (std::uint32_t draw = 0; draw < universe.size(); ++draw) {
        for (std::uint32_t i = tables->m_ticketsFrom[draw]; i < tables->m_ticketsFrom[draw + 1]; ++i) {
            tables->m_draws[filled[ranks[i]]++] = draw;
        }
    }

    if (tickets <= kMaxNarrowTickets) {
        tables->m_narrowTickets.resize(ranks.size());
        std::transform(ranks.begin(), ranks.end(), tables->m_narrowTickets.begin(),
                       [](std::uint32_t rank) { return static_cast<std::uint16_t>(rank); });
    } else {
        tables->m_wideTickets = std::move(ranks);
    }
    return tables;
}

} // namespace kw::filtration
