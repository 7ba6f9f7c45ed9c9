#pragma once

#include "core/tickets/ticketbook.h"

#include <string>

namespace kw::tickets {

/// The book as CSV: the header "date,numbers,tickets,cost,", the names of the game's tiers in the
/// operator's order ("match6,match5b,match5,match4,match3" for a game without a list of its own) and
/// ",won", a row per draw oldest first, then "total,,T,C,..,W" and "balance,,,W - C"; amounts with two
/// decimals, lines ending with LF.
std::string ticketReportCsv(const TicketBook& book);

/// "match5b and match3": the tiers' names as a list for a sentence.
std::string tierList(const TierList& tiers);

} // namespace kw::tickets
