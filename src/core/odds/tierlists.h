#pragma once

#include "core/model/game.h"
#include "core/odds/prizetier.h"

#include <string_view>

namespace kw::odds {

/// The name of the list of the five tiers every pick-six game has: "match6 match5b match5 match4 match3".
inline constexpr std::string_view kPickSixTiers = "pick-six";

/// The tiers of a list of the lottery operators' by its name: "powerball" (also Mega Millions'),
/// "euromillions" (also Eurojackpot's), "lottomax", "ozlotto", "saturdaylotto", "lotto649" (Canada's),
/// "uklotto" (the UK's 6/59), "megasena", "lottotexas" (also the Polish Lotto's) and kPickSixTiers.
/// Throws Failure for a name no list has.
TierList operatorTiers(std::string_view listName);

/// The tiers of the game's tickets. Every game of the catalogue has the five pick-six tiers.
TierList tiersOf(const Game& game);

} // namespace kw::odds
