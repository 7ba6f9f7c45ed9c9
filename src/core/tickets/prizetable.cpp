/*
 * Holds a game's prizes in step with its list of tiers and moves them between lists. Prizes leave
 * a table under their tiers' names and are placed again by prizeTableOf, which withTierList also
 * uses.
 */
#include "core/tickets/prizetable.h"

#include "core/model/failure.h"

namespace kw::tickets {

// Members are initialised in the order they are declared, so `prizes` can take its size from
// `tiers` only while it is declared after it.
PrizeTable::PrizeTable(std::string_view listName)
    : tierList(listName), tiers(operatorTiers(listName)), prizes(tiers.size())
{
}

std::optional<std::size_t> PrizeTable::tierNamed(std::string_view name) const
{
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (prizeTierName(tiers[i]) == name) {
            return i;
        }
    }
    return std::nullopt;
}

void PrizeTable::setPrize(std::string_view tierName, std::optional<Cents> amount)
{
    const std::optional<std::size_t> tier = tierNamed(tierName);
    if (!tier) {
        throw Failure("the prize tiers " + tierList + " have no tier " + std::string(tierName));
    }
    // An empty amount clears the prize, which is not the same as a prize of 0.
    prizes[*tier] = amount;
}

std::vector<StoredPrize> PrizeTable::storedPrizes() const
{
    std::vector<StoredPrize> stored;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (prizes[i]) {
            stored.emplace_back(prizeTierName(tiers[i]), *prizes[i]);
        }
    }
    return stored;
}

PrizeTable PrizeTable::withTierList(std::string_view listName) const
{
    return prizeTableOf(listName, price, storedPrizes());
}

PrizeTable prizeTableOf(std::string_view listName, std::optional<Cents> price,
                        const std::vector<StoredPrize>& stored)
{
    PrizeTable table(listName);
    table.price = price;
    // Exact names are placed first and marked, so that a prize matched only by its numbers cannot
    // replace them. With "m5b" at 700 and "match5b" at 500 both stored, the tier "m5b" gets 700 in
    // either order.
    std::vector<bool> byOwnName(table.tiers.size(), false);
    for (const auto& [name, cents] : stored) {
        if (const std::optional<std::size_t> tier = table.tierNamed(name)) {
            table.prizes[*tier] = cents;
            byOwnName[*tier] = true;
        }
    }
    for (const auto& [name, cents] : stored) {
        const std::optional<PrizeTier> named = prizeTierNamed(name);
        for (std::size_t i = 0; named && i < table.tiers.size(); ++i) {
            if (!byOwnName[i] && table.tiers[i].sameMatchesAs(*named)) {
                table.prizes[i] = cents;
            }
        }
    }
    return table;
}

} // namespace kw::tickets
