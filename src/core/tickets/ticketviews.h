#pragma once

#include "core/model/windowtext.h"
#include "core/tickets/ticketbook.h"
#include "core/views/charts/chartspec.h"
#include "core/views/viewtable.h"

#include <optional>
#include <string>

namespace kw::tickets {

/// The book as the My Tickets window shows it: a row per draw played, newest first (date, numbers,
/// tickets, cost, the best tier reached, the hits of each tier of the game's list, won), then a total
/// row. Given what one
/// ticket wins on average (in units), a last column "Expected" says what the row's tickets were
/// expected to win, so that what was won is seen beside it.
views::ViewTable ticketBookTable(const TicketBook& book,
                                 std::optional<double> expectedPerTicket = std::nullopt);

/// The recorded sets in the order recorded: first date, draws, tickets, source, the draws stored of
/// them, their cost and what they won so far.
views::ViewTable ticketSetsTable(const TicketBook& book);

/// The running balance (won less spent) after each draw played, oldest first, labelled with the
/// draw's date; the left axis takes in 0 and every value.
views::ChartSpec balanceChart(const TicketBook& book, const std::string& gameName);
/// The balance chart's title: "Balance of My Tickets: Lotto 6/49".
WindowText balanceChartTitle(const std::string& gameName);

} // namespace kw::tickets
