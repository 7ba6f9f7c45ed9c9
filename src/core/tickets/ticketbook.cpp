#include "core/tickets/ticketbook.h"

#include "core/tickets/ticketscore.h"
#include "core/views/drawtext.h"

#include <algorithm>

namespace kw::tickets {

namespace {

bool inRange(const std::string& date, const std::string& from, const std::string& to)
{
    return (from.empty() || date >= from) && (to.empty() || date <= to);
}

/// The tickets of a set scored against one draw.
DrawTickets scoreDraw(const std::vector<TicketMasks>& tickets, const Draw& draw, const TierFinder& finder,
                      const PrizeTable& prizes)
{
    DrawTickets scored;
    scored.draw = draw;
    scored.tickets = tickets.size();
    scored.hits.assign(prizes.tiers.size(), 0);
    const DrawMasks masks = masksOf(draw);
    for (const TicketMasks& ticket : tickets) {
        if (const std::optional<std::size_t> tier = finder.tierOf(ticket, masks)) {
            ++scored.hits[*tier];
        }
    }
    scored.cost = Cents(scored.tickets) * prizes.priceOrZero();
    for (std::size_t tier = 0; tier < scored.hits.size(); ++tier) {
        scored.won += Cents(scored.hits[tier]) * prizes.prizeOrZero(tier);
    }
    return scored;
}

} // namespace

std::optional<std::size_t> DrawTickets::best() const
{
    for (std::size_t tier = 0; tier < hits.size(); ++tier) {
        if (hits[tier] > 0) {
            return tier;
        }
    }
    return std::nullopt;
}

void DrawTickets::add(const DrawTickets& other)
{
    tickets += other.tickets;
    hits.resize(std::max(hits.size(), other.hits.size()), 0);
    for (std::size_t i = 0; i < other.hits.size(); ++i) {
        hits[i] += other.hits[i];
    }
    cost += other.cost;
    won += other.won;
}

DrawTickets TicketBook::total() const
{
    DrawTickets sum;
    sum.hits.assign(prizes.tiers.size(), 0);
    for (const DrawTickets& draw : draws) {
        sum.add(draw);
    }
    return sum;
}

Cents TicketBook::balance() const
{
    const DrawTickets sum = total();
    return sum.won - sum.cost;
}

TierList TicketBook::unpricedTiersHit() const
{
    const DrawTickets sum = total();
    TierList unpriced;
    for (std::size_t tier = 0; tier < prizes.tiers.size(); ++tier) {
        if (sum.hitsOf(tier) > 0 && !prizes.hasPrize(tier)) {
            unpriced.push_back(prizes.tiers[tier]);
        }
    }
    return unpriced;
}

TicketBook scoreTickets(const std::vector<TicketSet>& sets, const DrawList& oldestFirst,
                        const PrizeTable& prizes, const std::string& from, const std::string& to)
{
    TicketBook book;
    book.prizes = prizes;
    const TierFinder finder(prizes.tiers);
    // One row per draw played; rows are made as sets reach their draws.
    std::vector<std::optional<DrawTickets>> rows(oldestFirst.size());
    for (const TicketSet& set : sets) {
        std::vector<TicketMasks> masks;
        masks.reserve(set.tickets.size());
        for (const Ticket& ticket : set.tickets) {
            masks.push_back(masksOf(ticket));
        }
        const auto first =
            std::lower_bound(oldestFirst.begin(), oldestFirst.end(), set.firstDate,
                             [](const Draw& draw, const std::string& date) { return draw.date < date; });
        const std::size_t start = std::size_t(first - oldestFirst.begin());
        const std::size_t played =
            std::min(std::size_t(std::max(set.drawCount, 0)), oldestFirst.size() - start);
        SetStanding standing{
            set.id, set.firstDate, set.drawCount, set.tickets.size(), sourceText(set), int(played), 0, 0};
        for (std::size_t i = start; i < start + played; ++i) {
            const DrawTickets scored = scoreDraw(masks, oldestFirst[i], finder, prizes);
            standing.cost += scored.cost;
            standing.won += scored.won;
            if (!inRange(oldestFirst[i].date, from, to)) {
                continue;
            }
            if (!rows[i]) {
                rows[i] = DrawTickets{oldestFirst[i], 0, {}, 0, 0, views::sharesItsDate(oldestFirst, i)};
            }
            rows[i]->add(scored);
        }
        book.waitingPlays += std::uint64_t(std::max(set.drawCount, 0) - int(played)) * set.tickets.size();
        book.sets.push_back(std::move(standing));
    }
    for (std::optional<DrawTickets>& row : rows) {
        if (row) {
            book.draws.push_back(std::move(*row));
        }
    }
    return book;
}

} // namespace kw::tickets
