#pragma once

#include "core/filtration/filters/filtershape.h"
#include "core/filtration/selection/goldencondition.h"
#include "core/metrics/fastmetrics.h"
#include "core/model/combination.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kw::filtration {

/// The rows that read the whole record (the metrics with a table of their own, Adv Numbers and
/// Number Units), checked for 32 records of a shape at once in the byte lanes of AVX2 vectors.
///
/// Every metric is found from the k numbers and the C(k, 2) differences between them: the adjacent
/// spans are the k - 1 differences of neighbours; the AC value and the count of distinct adjacent
/// spans count the differences that equal no earlier one (two differences one of whose pairs lies
/// within the other's can never be equal, so only the others are compared); the serial counts come
/// from the neighbours one apart; the units digits, looked up by number, give the counts of shared
/// units and the distinct digits that Number Units counts. Each value then looks up its row's costs,
/// and the costs add up with saturation, which changes no outcome, since every limit is at most kDrop.
///
/// The same values as the metrics' fast functions for every record of distinct ascending numbers of
/// the game, the only records a filter pass sees.
template <class Shape> class RecordRowsAvx2Of {
public:
    using Probe = typename Shape::Probe;
    using Record = typename Shape::Record;
    /// A table of costs by value, one entry for each value a metric of the shape can take.
    using CostTable = std::array<std::uint8_t, Shape::kNumbers>;

    /// The metrics this class computes, in the order of the cost tables given to it.
    static constexpr std::size_t kMetricCount = 8;
    static constexpr std::array<int (*)(const Probe&), kMetricCount> kMetrics{
        &metrics::fast::acValue<Probe>,
        &metrics::fast::serialCount<Probe>,
        &metrics::fast::serialGroupCount<Probe>,
        &metrics::fast::sameUnitsCount<Probe>,
        &metrics::fast::sameUnitsGroupCount<Probe>,
        &metrics::fast::maxAdjacentSpan<Probe>,
        &metrics::fast::minAdjacentSpan<Probe>,
        &metrics::fast::adjacentSpanCount<Probe>,
    };

    /// A Number Units entry: the digits it counts, bit c of allowedCounts set when c digits may be
    /// present, and the cost when they are not.
    struct UnitsTest {
        unsigned digits = 0;
        unsigned allowedCounts = 0;
        int cost = 0;
    };

    /// metricCosts: by kMetrics, each metric's costs by value; bit k of metrics set when the k-th has
    /// rows. advNumbers: the Adv Numbers condition when its row counts, failing at advCost.
    RecordRowsAvx2Of(const std::array<CostTable, kMetricCount>& metricCosts, unsigned metrics,
                     const GoldenCondition* advNumbers, int advCost,
                     const std::vector<UnitsTest>& unitsTests);

    /// costs[j] = the cost of the record records[at[j]] (at most 255) for every j below count rounded
    /// up to a multiple of 32; at must have room for as many places, and those past count are set to 0.
    /// Only where cpu::has(cpu::Feature::Avx2).
    void costs(const Record* records, std::uint16_t* at, std::size_t count, std::uint8_t* costs) const;

private:
    template <class> friend struct RecordRowsAvx2Work; // costs()'s work, in recordrowsavx2.cpp

    /// A table of 16 bytes by value, for values below 16.
    using Table16 = std::array<std::uint8_t, 16>;
    /// A table by number, as the rows of 16 that byte shuffles look up.
    using NumberTable = std::array<std::uint8_t, Shape::kNumbers>;

    struct AdvGroup {
        NumberTable member{}; ///< 1 for the group's numbers
        Table16 fails{};      ///< 0xFF for the counts of members outside the group's bounds
    };
    struct UnitsEntry {
        Table16 counted{}; ///< 0xFF for the digits the entry counts
        Table16 cost{};    ///< the entry's cost by the count of those digits present
    };

    unsigned m_metrics = 0;
    std::array<Table16, kMetricCount> m_smallCosts{}; ///< the costs of the metrics below 16
    /// minAdjacentSpan's, which reaches 16 among numbers above 63.
    std::array<std::uint8_t, 32> m_minSpanCosts{};
    CostTable m_maxSpanCosts{}; ///< maxAdjacentSpan's, the one that reaches past 16 in every game
    NumberTable m_unitsDigit{}; ///< n mod 10 by n
    std::vector<AdvGroup> m_advGroups;
    std::uint8_t m_advCost = 0;
    std::vector<UnitsEntry> m_units;
};

/// The rows of the records of every game of at most 60 numbers.
using RecordRowsAvx2 = RecordRowsAvx2Of<SixNumberShape>;

} // namespace kw::filtration
