#pragma once

#include "core/model/pick.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kw::filtration {

/// One ticket of a wheel: k ascending positions 1..n into the pool list rather than numbers.
using WheelTicket = InlineList<std::uint8_t, kMaxMainCount>;

/// A "t if k" wheel on a pool of n numbers: whenever the k drawn numbers lie in the pool, some
/// ticket of k numbers holds at least t of them, t being the wheel's guarantee (5 for "5 In 6").
struct Wheel {
    int poolSize = 0;
    std::vector<WheelTicket> tickets;
    int guarantee = 5;
    int ticketSize = 6; ///< k, the numbers of a ticket and of a draw
};

/// What checking a wheel found.
struct WheelCoverCheck {
    std::string fault; ///< a malformed wheel: bad ticket size, pool size or guarantee, a ticket out of range
    std::uint64_t subsetCount = 0;    ///< C(n,k)
    std::uint64_t uncoveredCount = 0; ///< draws within the pool that no ticket wins t numbers of
    std::optional<WheelTicket> firstUncovered;

    bool ok() const { return fault.empty() && uncoveredCount == 0; }
};

/// True when the ticket holds k ascending positions within 1..poolSize.
bool isWheelTicket(const WheelTicket& ticket, int poolSize, int ticketSize = 6);

/// Checks the wheel's promise by marking the ball of each ticket (the draws it wins t numbers of)
/// among the C(n,k) k-subsets of the pool, then looking for an unmarked one.
WheelCoverCheck checkWheelCover(const Wheel& wheel);

} // namespace kw::filtration
