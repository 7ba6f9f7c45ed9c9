#pragma once

#include "core/filtration/progress.h"
#include "core/odds/drawshape.h"
#include "core/odds/ticketsetdraws.h"
#include "core/tickets/amount.h"
#include "core/tickets/prizetier.h"

#include <optional>
#include <string>
#include <vector>

namespace kw::odds {

/// What to work out the odds of: one ticket of a game, or a set of tickets played on one draw.
struct OddsParams {
    DrawShape shape;
    tickets::TierList tiers;
    std::vector<std::optional<tickets::Cents>> prizes; ///< the fixed prize of each tier; none: 0
    std::optional<tickets::Cents> price;               ///< of one ticket
    std::vector<PlayedTicket> tickets;                 ///< empty: any one ticket
    filtration::ProgressCallback progress;             ///< while the draws of a set are counted
    unsigned threads = 0;                              ///< for the count; 0 for all the process may use
};

/// One row of the odds: a tier, or winning any of them.
struct OddsRow {
    std::string name;
    DrawCount ways = 0;       ///< draws putting a ticket in the tier, added up over the tickets
    double probability = 0;   ///< ways / all draws: the tickets expected in the tier per draw
    tickets::Cents prize = 0; ///< 0 for the total row
    double expected = 0;      ///< probability x prize, in units of the currency

    /// 1 / probability; nothing for a row no draw reaches.
    std::optional<double> oneIn() const;
};

struct OddsTable {
    std::size_t tickets = 1;             ///< the tickets played together on the draw
    std::optional<tickets::Cents> price; ///< of one ticket; nothing when none is set
    std::vector<OddsRow> tiers;
    OddsRow total; ///< winning any tier: for a set, the draws in which at least one ticket wins
    std::optional<double> expectedReturn; ///< expected / what the tickets cost; nothing without a price
};

/// The odds of the params' ticket or tickets. Throws Failure as drawsWinningAny does for a set.
OddsTable computeOdds(const OddsParams& params);

/// The odds as the command line writes them: `tier,ways,probability,one_in,prize,expected`, a row per
/// tier, the row `total,...` and the row `return,,,,,R` (probabilities as %.6g, one_in and prize with
/// 2 decimals, expected and R with 4); lines end with LF.
std::string oddsCsv(const OddsTable& table);

} // namespace kw::odds
