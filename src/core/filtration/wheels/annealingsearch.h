#pragma once

#include "core/filtration/wheels/sixsubsetindex.h"
#include "core/filtration/wheels/wheelsearch.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace kw::filtration {

/// Simulated annealing towards a smaller covering of the six-subsets (draws) by ticket balls.
/// Whenever the tickets cover every draw, the ticket that covers the fewest draws alone is dropped;
/// then moves look for a covering with one ticket less. A move takes a random uncovered draw, a
/// random ticket position whose ball holds it, and a wheel ticket one swap away from that position,
/// and moves the ticket there when that uncovers no more draws than it covers, or else with the
/// probability exp(-extra uncovered / temperature).
class AnnealingSearch {
public:
    AnnealingSearch(const SixSubsetIndex& index, std::mt19937_64& random);

    void add(std::uint32_t ticket);
    void remove(std::uint32_t ticket);
    /// Drops tickets whose every draw is covered by another ticket too, the latest added first.
    void pruneRedundant();

    std::size_t size() const { return m_tickets.size(); }
    bool covers() const { return m_uncovered.empty(); }
    const std::vector<std::uint32_t>& tickets() const { return m_tickets; }

    /// Runs the moves and returns the smallest covering met (the start when none is smaller).
    std::vector<std::uint32_t> run(const WheelSearchParams& params, WheelSearchResult& result);

private:
    static constexpr int kThresholds = 64;
    static constexpr std::uint64_t kCoolingInterval = 1 << 16;

    void setTemperature(double temperature);
    void markUncovered(std::uint32_t draw);
    void markCovered(std::uint32_t draw);
    int soleCoverCount(std::uint32_t ticket) const;
    void dropLightest();
    void move();

    const SixSubsetIndex& m_index;
    std::mt19937_64& m_random;
    std::array<std::uint64_t, kThresholds> m_acceptBelow{}; ///< random draws under this accept a worse move
    std::vector<std::uint16_t> m_cover;                     ///< tickets whose ball holds the draw
    std::vector<std::uint32_t> m_ticketSlot;
    std::vector<std::uint32_t> m_uncoveredSlot;
    std::vector<std::uint32_t> m_tickets;
    std::vector<std::uint32_t> m_uncovered;
    std::vector<std::uint32_t> m_sources;
};

} // namespace kw::filtration
