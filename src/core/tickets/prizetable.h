#pragma once

#include "core/tickets/amount.h"
#include "core/tickets/prizetier.h"
#include "core/tickets/tierlists.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kw::tickets {

/// A prize kept under the name of its tier ("m5s0", "match3"), as the ticket book stores it.
using StoredPrize = std::pair<std::string, Cents>;

/// What a game's tickets are scored at: its list of tiers (tierlists.h), the price of one ticket and the
/// fixed prize of each tier. An amount not set counts 0, so a total over a tier without a prize is only
/// a lower bound.
struct PrizeTable {
    /// Today's five tiers, with no price and no prize set.
    PrizeTable() : PrizeTable(kPickSixTiers) {}
    /// The tiers of the list, with no price and no prize set. Throws Failure for a name no list has.
    explicit PrizeTable(std::string_view listName);

    std::string tierList;                     ///< the list's name
    TierList tiers;                           ///< its tiers in the operator's order
    std::optional<Cents> price;               ///< of one ticket
    std::vector<std::optional<Cents>> prizes; ///< one for each tier

    Cents priceOrZero() const { return price.value_or(0); }
    Cents prizeOrZero(std::size_t tier) const { return prizes[tier].value_or(0); }
    bool hasPrize(std::size_t tier) const { return prizes[tier].has_value(); }

    /// The place in `tiers` of the tier of this name; nothing when the list has none so named.
    std::optional<std::size_t> tierNamed(std::string_view name) const;
    /// Sets the prize of the tier of this name. Throws Failure when the list has none so named.
    void setPrize(std::string_view tierName, std::optional<Cents> amount);
    /// The prizes as the book keeps them: one for each tier with a prize set, under its name.
    std::vector<StoredPrize> storedPrizes() const;

    /// The table at another list: the same price, and each prize on the tier of the other list that
    /// needs the same matches, whatever the two are named ("match5b" becomes "m5b"). Throws Failure for a
    /// name no list has.
    PrizeTable withTierList(std::string_view listName) const;

    friend bool operator==(const PrizeTable&, const PrizeTable&) = default;
};

/// The table of a list from prizes kept under their tiers' names: each on the tier of that name or,
/// where the list has none, on the tier that needs the same matches, so that the five prizes of a
/// game kept before it had a list of its own ("match6" .. "match3") stay on their tiers ("m6" .. "m3").
/// A prize of a tier the list does not have is left out. Throws Failure for a name no list has.
PrizeTable prizeTableOf(std::string_view listName, std::optional<Cents> price,
                        const std::vector<StoredPrize>& stored);

} // namespace kw::tickets
