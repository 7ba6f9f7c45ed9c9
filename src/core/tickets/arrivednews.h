#pragma once

#include "core/tickets/ticketbook.h"

#include <string>
#include <vector>

namespace kw::tickets {

/// Draws that arrived and found tickets waiting for them, with the tiers the tickets were scored at.
struct ArrivedDraws {
    std::vector<DrawTickets> draws; ///< oldest first
    TierList tiers;
};

/// The rows of `after` that `before` lacks: draws that arrived in between and found tickets
/// waiting for them, oldest first.
ArrivedDraws newlyPlayedDraws(const TicketBook& before, const TicketBook& after);

/// What those draws did for the tickets, for the status bar: "My Tickets: 10 tickets on
/// 2024-11-06 won 10.00 (best: 3 numbers)", or for several draws "My Tickets: 3 draws played,
/// 30 tickets, won 0.00". Empty when there are none.
std::string newsOfPlayedDraws(const ArrivedDraws& arrived);

} // namespace kw::tickets
