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

/// Simulated annealing for a wheel that a rotation of the pool maps onto itself. The positions
/// 1..m*c form c cycles of m positions each, which the rotation turns one place on; the others stay.
/// The wheel is a union of orbits: a base ticket and its m - 1 turns. A move changes one number of
/// one base ticket, and so of every ticket of its orbit; whenever the wheel covers every draw, the
/// orbit whose loss uncovers the fewest draws is dropped. A given number of free tickets, which
/// the rotation leaves alone, may join the orbits for wheels whose size no orbit length divides.
/// Wheels of this kind are small where the balls are large and the tickets few, as for the "4 if 6"
/// and "3 if 6" promises, and the search space is m times smaller.
class OrbitSearch {
public:
    OrbitSearch(const SubsetIndex& index, std::mt19937_64& random, int cycleLength, int cycleCount);

    /// Adds `freeTickets` tickets that no rotation turns, then orbits until every draw is covered,
    /// each the best of `samples` tickets or orbits of random uncovered draws.
    void greedyStart(int samples, int freeTickets);
    /// Adds the orbit of every ticket of a wheel (a wheel that has the symmetry keeps its size).
    void addOrbitsOf(const std::vector<std::uint64_t>& tickets);

    bool covers() const { return m_uncovered.empty(); }
    /// The distinct tickets of all orbits.
    std::vector<std::uint64_t> tickets() const;

    /// Runs the moves and returns the smallest covering met, as ticket masks.
    std::vector<std::uint64_t> run(const WheelSearchParams& params, WheelSearchResult& result);

private:
    std::uint64_t turn(std::uint64_t bits, int times) const;
    int positionTurned(int position, int times) const;
    /// An orbit of `turns` tickets: the base turned 0..turns-1 times (1 for a free ticket).
    void addOrbit(std::uint64_t base, int turns);
    std::size_t orbitCount() const;
    void removeOrbit(std::size_t slot);
    void addBall(std::uint64_t ticket);
    void removeBall(std::uint64_t ticket);
    /// Moves every ticket of an orbit one swap: base position `leaving` becomes `joining`.
    void swapInOrbit(std::size_t slot, int leaving, int joining);
    void countUp(std::uint32_t draw);
    void countDown(std::uint32_t draw);
    void dropLightest();
    void move();

    const SubsetIndex& m_index;
    std::mt19937_64& m_random;
    int m_cycleLength;
    int m_cycleCount;
    MoveAcceptance m_acceptance{256};
    std::vector<std::uint64_t> m_bases;
    std::vector<int> m_turns;           ///< by base: the cycle length for an orbit, 1 for a free ticket
    std::vector<std::uint16_t> m_cover; ///< orbit tickets, with repeats, whose ball holds the draw
    DrawSet m_uncovered;
};

} // namespace kw::filtration
