#pragma once

#include "core/odds/oddstable.h"
#include "core/views/viewtable.h"

#include <string>

namespace kw::odds {

/// The odds as the window shows, saves and prints them: a row per tier in words with the draws that
/// reach it, its probability, "1 in", the prize and the expected value; the row "Any prize" for winning
/// any tier; the row of the expected return per unit staked. The note says what the table is of:
/// one ticket of the game, or the tickets of `ticketSource` played together on one draw (an empty
/// source for one ticket), what they cost and win on average, and what a missing price or prize means.
views::ViewTable oddsView(const OddsTable& odds, const std::string& gameName,
                          const std::string& ticketSource);

} // namespace kw::odds
