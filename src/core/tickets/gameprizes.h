#pragma once

#include "core/model/game.h"
#include "core/tickets/prizetable.h"

#include <optional>
#include <string>
#include <vector>

namespace kw::tickets {

/// What the ticket book keeps of a game's prizes, as it keeps it.
struct KeptPrizes {
    std::optional<std::string> tierList; ///< the list the player chose; nothing when none was chosen
    std::optional<Cents> price;
    std::vector<StoredPrize> prizes; ///< under their tiers' names
};

/// The price and the prizes the operator fixes, at the game's built-in list, for a game the program
/// comes with whose operator fixes them (Powerball's: m5s0 1,000,000 down to m0s1 4, a line costing 2);
/// nothing for every other game.
std::optional<PrizeTable> operatorPrizes(const Game& game);

/// The game's table as the book keeps it: at the list the player chose, where it is a list that fits
/// the game, or else the game's built-in list; with the price and prizes kept, or where nothing is kept
/// (never set, or every amount cleared) the operator's fixed ones.
PrizeTable gamePrizeTable(const Game& game, const KeptPrizes& kept);

} // namespace kw::tickets
