#pragma once

#include "core/filtration/wheels/lossheap.h"
#include "core/filtration/wheels/subsetindex.h"
#include "core/filtration/wheels/wheelsearch.h"

#include <cstdint>
#include <random>
#include <vector>

namespace kw::filtration {

/// Weighted exchange local search for a small covering of the k-subsets (draws) by ticket balls.
/// Whenever the tickets cover every draw the lightest one is dropped; otherwise the lightest ticket
/// is swapped for the ticket that best covers a random uncovered draw. Draws that stay uncovered
/// grow heavier, so tickets covering them alone become costly to drop and the search moves on.
/// A ticket's loss is the weight of the draws only it covers. Strongest on small pools; on large
/// ones the uncovered draws pile up before the weights settle.
class ExchangeSearch {
public:
    ExchangeSearch(const SubsetIndex& index, std::mt19937_64& random);

    void add(std::uint32_t ticket);
    void remove(std::uint32_t ticket);
    /// Drops tickets whose every draw is covered by another ticket too, the latest added first.
    void pruneRedundant();

    std::size_t size() const { return m_tickets.size(); }
    bool covers() const { return m_uncovered.empty(); }
    std::vector<std::uint32_t> tickets() const;

    /// Runs the exchange steps and returns the smallest covering met (the start if none is smaller).
    std::vector<std::uint32_t> run(const WheelSearchParams& params, WheelSearchResult& result);

private:
    void markUncovered(std::uint32_t draw, std::uint64_t bits);
    void markCovered(std::uint32_t draw);
    void exchange();
    std::uint32_t bestCandidateFor(std::size_t uncoveredSlot, std::uint32_t excluded);
    void raiseUncoveredWeights();

    const SubsetIndex& m_index;
    std::mt19937_64& m_random;
    std::uint32_t m_weightLimit; ///< weights are halved when one passes it
    std::uint64_t m_step = 0;
    LossHeap m_tickets;
    std::vector<std::uint16_t> m_cover;    ///< tickets whose ball holds the draw
    std::vector<std::uint32_t> m_coverSum; ///< sum of those tickets' ranks: the sole one when m_cover is 1
    std::vector<std::uint32_t> m_weight;
    std::vector<std::uint64_t> m_moved; ///< step of each ticket's last move, so ties go to the oldest
    std::vector<std::uint32_t> m_uncoveredSlot;
    std::vector<std::uint32_t> m_uncovered;
    std::vector<std::uint64_t> m_uncoveredBits;
    std::vector<std::uint32_t> m_near;
};

} // namespace kw::filtration
