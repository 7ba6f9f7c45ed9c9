#pragma once

#include "core/tickets/amount.h"
#include "core/tickets/tier.h"

#include <array>
#include <optional>

namespace kw::tickets {

/// What the user set for a game: the price of one ticket and the fixed prize of each tier. An amount
/// not set counts 0, so a total over a tier without a prize is only a lower bound.
struct PrizeTable {
    std::optional<Cents> price;
    std::array<std::optional<Cents>, kTierCount> prizes{};

    Cents priceOrZero() const { return price.value_or(0); }
    Cents prizeOrZero(Tier tier) const { return prizes[indexOf(tier)].value_or(0); }
    bool hasPrize(Tier tier) const { return prizes[indexOf(tier)].has_value(); }

    friend bool operator==(const PrizeTable&, const PrizeTable&) = default;
};

} // namespace kw::tickets
