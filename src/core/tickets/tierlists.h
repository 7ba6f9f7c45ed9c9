#pragma once

#include "core/model/game.h"
#include "core/tickets/prizetier.h"

#include <span>
#include <string_view>

namespace kw::tickets {

/// The name of the list of the five tiers every game has that has no list of its own: "match6 match5b
/// match5 match4 match3".
inline constexpr std::string_view kPickSixTiers = "pick-six";

/// A list of prize tiers as a lottery operator pays them.
struct NamedTierList {
    std::string_view name; ///< how the ticket book and the command line call it: "powerball"
    std::string_view
        games; ///< the games it is the operator's list of, for a player: "Powerball, Mega Millions"
    std::string_view tiers; ///< the tiers' names in the operator's order
};

/// Every list: "powerball" (also Mega Millions'), "euromillions" (also Eurojackpot's), "lottomax",
/// "ozlotto", "saturdaylotto", "lotto649" (Canada's), "uklotto" (the UK's 6/59), "megasena",
/// "lottotexas" (also the Polish Lotto's), and last kPickSixTiers.
std::span<const NamedTierList> tierLists();

/// The list of this name; nothing for a name no list has.
const NamedTierList* findTierList(std::string_view listName);

/// The tiers of a list by its name. Throws Failure for a name no list has.
TierList operatorTiers(std::string_view listName);

/// Whether a ticket of a game of this shape can meet every tier of the list. Today's five fit every
/// game: they are what a game without a list of its own is scored at.
bool tierListFits(std::string_view listName, const GameShape& shape);

/// The list the game's tickets are scored at unless the player chooses another: its operator's, for a
/// game the program comes with; kPickSixTiers for every other game.
std::string_view builtInTierList(const Game& game);

} // namespace kw::tickets
