#pragma once

#include "core/model/combination.h"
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

/// Why the set cannot be recorded for a game of ballCount numbers: no date, a draw count outside
/// 1..kMaxDrawsPerSet, no ticket or too many, or a ticket that is not six distinct ascending numbers
/// in 1..N (named by its place in the set). Nothing when it can.
std::optional<std::string> setProblem(const TicketSet& set, int ballCount);

} // namespace kw::tickets
