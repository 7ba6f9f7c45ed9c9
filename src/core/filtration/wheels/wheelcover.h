#pragma once

#include "core/model/combination.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kw::filtration {

/// One ticket of a wheel: the six bytes of a combination, holding ascending positions 1..k into the
/// pool list rather than numbers.
using WheelTicket = Combination;

/// A "t In 6" wheel on a pool of k numbers: whenever the six drawn numbers lie in the pool, some
/// ticket holds at least t of them, t being the wheel's guarantee (5 for "5 In 6").
struct Wheel {
    int poolSize = 0;
    std::vector<WheelTicket> tickets;
    int guarantee = 5;
};

/// What checking a wheel found.
struct WheelCoverCheck {
    std::string fault;             ///< a malformed wheel: bad pool size or guarantee, a ticket out of range
    std::uint64_t subsetCount = 0; ///< C(k,6)
    std::uint64_t uncoveredCount = 0; ///< draws within the pool that no ticket wins t numbers of
    std::optional<WheelTicket> firstUncovered;

    bool ok() const { return fault.empty() && uncoveredCount == 0; }
};

/// True when the ticket holds six ascending positions within 1..poolSize.
bool isWheelTicket(const WheelTicket& ticket, int poolSize);

/// Checks the wheel's promise by marking the ball of each ticket (the draws it wins t numbers of)
/// among the C(k,6) six-subsets of the pool, then looking for an unmarked one.
WheelCoverCheck checkWheelCover(const Wheel& wheel);

} // namespace kw::filtration
