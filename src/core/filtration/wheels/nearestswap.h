#pragma once

#include "core/filtration/wheels/subsetindex.h"
#include "core/metrics/fastmetrics.h"

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace kw::filtration {

/// One swap that brings a ticket nearer to a draw: the ticket's place and the positions of the
/// number that leaves it and of the number of the draw that joins it.
struct NearestSwap {
    std::uint32_t slot = 0;
    int leaving = 0;
    int joining = 0;
};

/// The move of the cover searches towards a draw that is out of every ticket's reach: among the
/// tickets that share the most numbers with it (at most t-1 of them, so one swap brings a ticket as
/// near as can be), one at random, and one of its numbers outside the draw swapped for one of the
/// draw's outside it, each at random, in that order. `tickets` holds the tickets' masks by slot;
/// `passedOver(slot)` leaves out a ticket that must not move; `nearest` is room for the candidates,
/// reused between calls. Nothing when every ticket is passed over.
template <typename PassedOver>
std::optional<NearestSwap> nearestSwap(std::span<const std::uint64_t> tickets, std::uint64_t draw,
                                       PassedOver passedOver, std::vector<std::uint32_t>& nearest,
                                       std::mt19937_64& random)
{
    int most = -1;
    nearest.clear();
    for (std::uint32_t slot = 0; slot < tickets.size(); ++slot) {
        if (passedOver(slot)) {
            continue;
        }
        const int shared = metrics::fast::bitCount(tickets[slot] & draw);
        if (shared > most) {
            most = shared;
            nearest.clear();
        }
        if (shared == most) {
            nearest.push_back(slot);
        }
    }
    if (nearest.empty()) {
        return std::nullopt;
    }
    NearestSwap swap;
    swap.slot = nearest[random() % nearest.size()];
    const std::uint64_t leavable = tickets[swap.slot] & ~draw;
    const std::uint64_t joinable = draw & ~tickets[swap.slot];
    swap.leaving = SubsetIndex::nthPosition(
        leavable, static_cast<int>(random() % static_cast<std::uint64_t>(metrics::fast::bitCount(leavable))));
    swap.joining = SubsetIndex::nthPosition(
        joinable, static_cast<int>(random() % static_cast<std::uint64_t>(metrics::fast::bitCount(joinable))));
    return swap;
}

} // namespace kw::filtration
