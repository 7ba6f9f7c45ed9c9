/*
 * Chooses the prize table a game is scored at, from what the book keeps and a built-in table of
 * fixed amounts. Kept amounts and fixed ones are never mixed: a single kept price or prize sets
 * all the fixed ones aside.
 */
#include "core/tickets/gameprizes.h"

#include <array>

namespace kw::tickets {

namespace {

/// The fixed amounts of a game whose operator fixes some, in cents under the tiers' names of its
/// built-in list.
struct FixedPrizes {
    std::string_view shortName;
    Cents price;
    std::array<std::pair<std::string_view, Cents>, 8> prizes;
};

constexpr std::array<FixedPrizes, 1> kFixed{{
    {"USPOWERBALL",
     200,
     {{{"m5s0", 100'000'000},
       {"m4s1", 5'000'000},
       {"m4s0", 10'000},
       {"m3s1", 10'000},
       {"m3s0", 700},
       {"m2s1", 700},
       {"m1s1", 400},
       {"m0s1", 400}}}},
}};

} // namespace

std::optional<PrizeTable> operatorPrizes(const Game& game)
{
    // The fixed amounts go by tier names such as "m5s0", and setPrize throws for a name its list
    // lacks, so a game on the pick-six list gets none.
    const std::string_view list = builtInTierList(game);
    for (const FixedPrizes& fixed : kFixed) {
        if (fixed.shortName == game.shortName && list != kPickSixTiers) {
            PrizeTable table(list);
            table.price = fixed.price;
            for (const auto& [name, cents] : fixed.prizes) {
                table.setPrize(name, cents);
            }
            return table;
        }
    }
    return std::nullopt;
}

PrizeTable gamePrizeTable(const Game& game, const KeptPrizes& kept)
{
    // A kept list name that is unknown or does not fit the game's shape is passed over without an
    // error.
    const bool chosen = kept.tierList && findTierList(*kept.tierList) != nullptr &&
                        tierListFits(*kept.tierList, game.shape());
    const std::string list = chosen ? *kept.tierList : std::string(builtInTierList(game));
    // The fixed table is made at the built-in list, then carried over to the chosen one by
    // matches.
    if (!kept.price && kept.prizes.empty()) {
        if (const std::optional<PrizeTable> fixed = operatorPrizes(game)) {
            return fixed->withTierList(list);
        }
    }
    return prizeTableOf(list, kept.price, kept.prizes);
}

} // namespace kw::tickets
