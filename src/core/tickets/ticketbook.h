#pragma once

#include "core/model/draw.h"
#include "core/tickets/amount.h"
#include "core/tickets/prizetable.h"
#include "core/tickets/ticketset.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kw::tickets {

/// How the tickets played on one draw did: a ticket counts in its best tier only.
struct DrawTickets {
    Draw draw;
    std::uint64_t tickets = 0;
    std::vector<std::uint64_t> hits; ///< the tickets in each tier of the game's list, in its order
    Cents cost = 0;
    Cents won = 0;           ///< the fixed prizes of the tiers hit; a tier without a prize counts 0
    bool sharedDate = false; ///< the game held another draw on the draw's date: the book marks its round

    /// The tickets that hit the tier of this place in the game's list.
    std::uint64_t hitsOf(std::size_t tier) const { return tier < hits.size() ? hits[tier] : 0; }
    /// The place in the game's list of the best tier a ticket reached; nothing when none won.
    std::optional<std::size_t> best() const;
    /// Adds the counts and amounts of another draw's tickets (the draw itself stays).
    void add(const DrawTickets& other);
};

/// What one recorded set of tickets has come to so far.
struct SetStanding {
    long long id = 0;
    std::string firstDate;
    int drawCount = 1;
    std::size_t tickets = 0;
    std::string source;  ///< sourceText of the set
    int drawsStored = 0; ///< of its drawCount draws, those stored and scored
    Cents cost = 0;      ///< of the draws stored
    Cents won = 0;
};

/// The ticket book of a game scored against its stored draws.
struct TicketBook {
    std::vector<DrawTickets>
        draws; ///< the stored draws with tickets, oldest first (two of one date in round order)
    std::vector<SetStanding> sets; ///< in the order recorded
    PrizeTable prizes;             ///< the tiers the tickets were scored at, with the price and the prizes
    /// Plays still waiting for a draw that is not stored yet: each ticket once for each such draw.
    std::uint64_t waitingPlays = 0;

    /// The sums over the draws; its draw is empty.
    DrawTickets total() const;
    Cents balance() const;
    /// The tiers hit that have no prize set, in the list's order: while there are any, what was won is a
    /// lower bound.
    TierList unpricedTiersHit() const;
};

/// Scores every set against the game's stored draws, given oldest first (date, then round), at the
/// tiers and prizes of the table, each ticket in its best tier only: a set plays the first drawCount
/// draws dated on or after its first date. Only the draws dated from..to
/// (both included; an empty bound leaves that end open) become rows of the book; the sets' standings
/// count all their draws.
TicketBook scoreTickets(const std::vector<TicketSet>& sets, const DrawList& oldestFirst,
                        const PrizeTable& prizes, const std::string& from = {}, const std::string& to = {});

} // namespace kw::tickets
