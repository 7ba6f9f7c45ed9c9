#pragma once

#include "core/model/combination.h"
#include "core/model/draw.h"
#include "core/tickets/tier.h"

#include <cstdint>
#include <optional>

namespace kw::tickets {

/// A draw as number masks (bit n for number n), the form tickets are scored against.
struct DrawMasks {
    std::uint64_t main = 0;
    std::uint64_t bonus = 0; ///< the draw's bonus numbers, none, one or two of them
};

DrawMasks masksOf(const Draw& draw);

/// The best tier the ticket (a number mask) reaches in the draw, nothing below three numbers: six
/// main numbers; five and a bonus number; five; four; three. A ticket counts in that tier only.
std::optional<Tier> tierOf(std::uint64_t ticket, const DrawMasks& draw);

/// tierOf for six numbers.
std::optional<Tier> tierOf(const Combination& ticket, const Draw& draw);

} // namespace kw::tickets
