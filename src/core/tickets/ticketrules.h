#pragma once

#include "core/model/expected.h"
#include "core/model/gameshape.h"
#include "core/tickets/prizetable.h"
#include "core/tickets/ticket.h"
#include "core/tickets/ticketset.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace kw::tickets {

/// The most tickets one set may hold: far more than anyone plays on a draw, few enough that the book
/// stays quick to read and score.
inline constexpr std::size_t kMaxTicketsPerSet = 100'000;

/// The most draws one set may be played for: two centuries of weekly draws.
inline constexpr int kMaxDrawsPerSet = 10'000;

/// What a ticket that cannot be played in a game of this shape is told: "is not six distinct numbers in
/// 1..49", "is not five distinct numbers in 1..69 + one number in 1..26", "is not five distinct numbers
/// in 1..50 + two distinct numbers in 1..12".
std::string notATicketText(const GameShape& shape);

/// What a request without a ticket is told.
Failure noTicketToRecord();

/// Whether the ticket is one of a game of this shape: k distinct ascending main numbers of 1..N and,
/// with a second drum, s distinct ascending numbers of 1..M (none without).
bool isTicketOf(const Ticket& ticket, const GameShape& shape);

/// The numbers, each drum's in any order, as a ticket (ascending); nothing unless they make a ticket of
/// a game of this shape.
std::optional<Ticket> ticketOf(std::span<const int> main, std::span<const int> second,
                               const GameShape& shape);

/// Whether every sum of a ticket book of these sets at these prices stays within what an amount can
/// hold, however the draws fall: each set's tickets on each of its draws at the price, and at the
/// largest prize (a ticket wins in one tier a draw), summed over the sets. So a draw's cost and
/// winnings, the totals and the balance can never overflow, however many sets are recorded. False
/// too when the price or a prize is outside 0..kLargestAmount.
bool bookAmountsFit(const std::vector<TicketSet>& sets, const PrizeTable& prizes);

/// Whether the set can be recorded for a game of this shape; it cannot, and the failure says why, with
/// no date, a draw count outside 1..kMaxDrawsPerSet, no ticket or too many, or a ticket that is no
/// ticket of the game (named by its place in the set).
Expected<void> checkTicketSet(const TicketSet& set, const GameShape& shape);

} // namespace kw::tickets
