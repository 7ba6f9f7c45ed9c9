#pragma once

#include "core/model/combination.h"
#include "core/model/expected.h"
#include "core/tickets/prizetable.h"
#include "core/tickets/ticketset.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace kw::tickets {

/// The most tickets one set may hold: far more than anyone plays on a draw, few enough that the book
/// stays quick to read and score.
inline constexpr std::size_t kMaxTicketsPerSet = 100'000;

/// The most draws one set may be played for: two centuries of weekly draws.
inline constexpr int kMaxDrawsPerSet = 10'000;

/// "is not six distinct numbers in 1..49": what a ticket that cannot be played is told.
std::string notATicketText(int ballCount);

/// The six numbers, in any order, as a ticket (ascending); nothing unless they are six distinct
/// numbers in 1..ballCount.
std::optional<Combination> ticketOf(std::array<int, 6> numbers, int ballCount);

/// Whether every sum of a ticket book of these sets at these prices stays within what an amount can
/// hold, however the draws fall: each set's tickets on each of its draws at the price, and at the
/// largest prize (a ticket wins in one tier a draw), summed over the sets. So a draw's cost and
/// winnings, the totals and the balance can never overflow, however many sets are recorded. False
/// too when the price or a prize is outside 0..kLargestAmount.
bool bookAmountsFit(const std::vector<TicketSet>& sets, const PrizeTable& prizes);

/// Whether the set can be recorded for a game of ballCount numbers; it cannot, and the failure says
/// why, with no date, a draw count outside 1..kMaxDrawsPerSet, no ticket or too many, or a ticket that
/// is not six distinct ascending numbers in 1..N (named by its place in the set).
Expected<void> checkTicketSet(const TicketSet& set, int ballCount);

} // namespace kw::tickets
