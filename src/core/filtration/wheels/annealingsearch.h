#pragma once

#include "core/filtration/wheels/drawset.h"
#include "core/filtration/wheels/moveacceptance.h"
#include "core/filtration/wheels/subsetindex.h"
#include "core/filtration/wheels/wheelsearch.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace kw::filtration {

/// Simulated annealing towards a smaller covering of the k-subsets (draws) by ticket balls.
/// Whenever the tickets cover every draw, the ticket that covers the fewest draws alone is dropped;
/// then moves look for a covering with one ticket less. A move takes a random uncovered draw and
/// moves a ticket one swap so that its ball holds that draw, when that uncovers no more draws than
/// it covers, or else with the probability exp(-extra uncovered / temperature). For t = k - 1
/// ("5 if 6") the move picks a random position whose ball holds the draw and a ticket one swap away
/// from it; for the smaller guarantees, whose balls are far larger and whose tickets are few, it picks one of
/// the tickets nearest to the draw and swaps one of its other numbers for one of the draw's. Tickets
/// given to be kept stay as they are, so that a wheel of a smaller pool can be extended.
class AnnealingSearch {
public:
    AnnealingSearch(const SubsetIndex& index, std::mt19937_64& random);

    void add(std::uint32_t ticket);
    /// Adds a ticket that the search never moves or drops.
    void keep(std::uint32_t ticket);
    void remove(std::uint32_t ticket);
    /// Drops tickets whose every draw is covered by another ticket too, the latest added first.
    void pruneRedundant();

    std::size_t size() const { return m_tickets.size(); }
    bool covers() const { return m_uncovered.empty(); }
    const std::vector<std::uint32_t>& tickets() const { return m_tickets; }

    /// Runs the moves and returns the smallest covering met (the start when none is smaller).
    std::vector<std::uint32_t> run(const WheelSearchParams& params, WheelSearchResult& result);

private:
    int soleCoverCount(std::uint32_t ticket) const;
    void dropLightest();
    void move();
    void moveNearestTicket();

    const SubsetIndex& m_index;
    std::mt19937_64& m_random;
    MoveAcceptance m_acceptance{64};
    std::vector<std::uint16_t> m_cover; ///< tickets whose ball holds the draw
    std::vector<std::uint32_t> m_ticketSlot;
    std::vector<std::uint32_t> m_tickets;
    std::vector<std::uint64_t> m_ticketBits; ///< the masks of m_tickets, slot by slot
    DrawSet m_uncovered;
    std::vector<std::uint32_t> m_sources;
    std::vector<std::uint8_t> m_kept;    ///< by rank: a ticket given to be kept
    std::vector<std::uint32_t> m_lost;   ///< the draws the move under test takes out of reach
    std::vector<std::uint32_t> m_gained; ///< and those it brings into reach
};

} // namespace kw::filtration
