#pragma once

#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/filters/lanerowsavx2.h"
#include "core/filtration/filters/pastdrawmatcher.h"
#include "core/filtration/filters/recordrowsavx2.h"
#include "core/filtration/selection/goldencondition.h"
#include "core/metrics/fastmetrics.h"
#include "core/model/combination.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace kw::filtration {

/// The value a filter row tests: its metric's fast function (metrics::metricTable()).
int filterMetricValue(FilterMetric metric, const metrics::fast::Probe& p);

/// Filter settings made ready for one run. One instance may be used by any number of threads at once.
///
/// A record is kept unless a switched-on row without its Wrong box fails, or the tolerance box is
/// ticked and more rows with Wrong ticked fail than it allows. That outcome does not depend on the
/// order of the rows, so they are tried cheapest first and a record is given up as soon as its fate
/// is sure. Without the tolerance box the rows with Wrong ticked cannot remove anything and are not
/// computed.
///
/// The value-list rows are decided by table look-ups that each settle several rows: every row of a
/// table adds its cost for the value it reads from the index (0 when the value is listed, one wrong
/// when it is not and Wrong is ticked, kDrop when it is not and Wrong is not ticked). One table takes
/// the smallest and largest number (the metrics that read only the ends: Min. and Max. Number, Max.
/// Span); the packed sums of the metrics context give one table per group of neighbouring lanes (the
/// metrics that read only one lane: the sum with Average and Sum Units; the odd, big and prime counts;
/// the three 012 types; the three bands; the remainder sums); each remaining metric has a table of its
/// own by value, and its fast function is called per record. The tables are filled at setup by
/// calling each metric's fast function on a probe that holds only the part it reads (see
/// metrics::ProbePart), so no metric is written out a second time here.
class RecordFilter {
public:
    /// pastNewestFirst: the newest draws of the game, newest first; at least the largest window of a
    /// switched-on Delete Past Num row when the game has that many.
    RecordFilter(const FilterSettings& settings, int ballCount, std::span<const Combination> pastNewestFirst);

    bool keeps(const Combination& record) const
    {
        int cost = 0;
        if (!m_ends.empty()) {
            cost += endsCost(record);
            if (cost >= m_limit) {
                return false;
            }
        }
        const metrics::fast::Probe p = metrics::fast::probe(m_context, record);
        if (!m_laneCosts.empty()) {
            cost += laneCost(p.lanes);
            if (cost >= m_limit) {
                return false;
            }
        }
        for (const MetricTable& table : m_metricTables) {
            cost += table.cost[static_cast<std::size_t>(table.value(p) & 63)];
            if (cost >= m_limit) {
                return false;
            }
        }
        return m_hasOtherRows ? keepsByOtherRows(record, p, cost) : true;
    }

    /// Copies the records that are kept to out (room for records.size()); returns how many. The
    /// same outcome as keeps() for each record, found for a batch of records at a time (see
    /// BatchFilter in recordfilter.cpp) by the code built for AVX2 where cpu::has() says it runs,
    /// else by the portable code.
    std::size_t filter(std::span<const Combination> records, Combination* out) const;

private:
    friend class BatchFilter; // filter()'s work, in recordfilter.cpp

    /// The cost of a failing row without Wrong: more than any tolerance and any count of wrongs.
    static constexpr int kDrop = 64;

    /// The neighbouring lanes of the metrics context read by one table each: shift and index width,
    /// and where the table lies in m_laneCosts.
    struct LaneGroup {
        unsigned shift;
        unsigned width;
        std::size_t offset;
    };
    static constexpr std::array<LaneGroup, 7> kLaneGroups{
        {{0, 9, 0}, {9, 9, 512}, {18, 9, 1024}, {27, 9, 1536}, {36, 9, 2048}, {45, 10, 2560}, {55, 6, 3584}}};
    static constexpr std::size_t kLaneCostsSize = 3584 + 64;

    struct MetricTable {
        int (*value)(const metrics::fast::Probe& p) = nullptr; ///< the metric's fast function
        std::array<std::uint8_t, 64> cost{};                   ///< by value
    };
    using UnitsTest = RecordRowsAvx2::UnitsTest;

    /// The metrics with a table of their own whose fast functions filter() has inlined (the list is
    /// in recordfilter.cpp).
    static constexpr std::size_t kInlinedMetricCount = RecordRowsAvx2::kMetricCount;

    void buildValueTables(const std::vector<FilterSettings::ValueRow>& rows);
    bool keepsByOtherRows(const Combination& record, const metrics::fast::Probe& p, int cost) const;

    // The costs of groups of rows for one record, all of their rows. (Pointers into the tables rather
    // than operator[], whose index check the build keeps on and which costs more than the look-up.)
    int endsCost(const Combination& record) const
    {
        return m_ends.data()[static_cast<std::size_t>((record[0] & 63) << 6 | (record[5] & 63))];
    }
    int laneCost(std::uint64_t lanes) const
    {
        return laneCostOf(lanes, std::make_index_sequence<kLaneGroups.size()>());
    }
    template <std::size_t... Group> int laneCostOf(std::uint64_t lanes, std::index_sequence<Group...>) const
    {
        const std::uint8_t* costs = m_laneCosts.data();
        return (costs[kLaneGroups[Group].offset +
                      static_cast<std::size_t>((lanes >> kLaneGroups[Group].shift) &
                                               ((std::uint64_t{1} << kLaneGroups[Group].width) - 1))] +
                ...);
    }
    int advAndUnitsCost(const metrics::fast::Probe& p) const
    {
        int cost = 0;
        if (m_advNumbers) {
            bool failed = false;
            for (const GoldenCondition::Group& group : m_advNumbers->groups()) {
                const int hits = metrics::fast::countIn(p, group.members);
                failed |= hits < group.low || hits > group.high;
            }
            cost += failed ? m_advCost : 0;
        }
        if (!m_unitsCosts.empty()) {
            cost += m_unitsCosts.data()[metrics::fast::numberUnits(m_context, p)];
        }
        return cost;
    }
    int pastCostOf(unsigned found) const
    {
        return ((found & 1U) != 0 ? m_pastCost[0] : 0) + ((found & 2U) != 0 ? m_pastCost[1] : 0) +
               ((found & 4U) != 0 ? m_pastCost[2] : 0) + ((found & 8U) != 0 ? m_pastCost[3] : 0);
    }

    metrics::MetricsContext m_context;
    int m_limit = kDrop;              ///< a record whose cost reaches this is dropped
    std::vector<std::uint8_t> m_ends; ///< by (smallest << 6 | largest); empty when no such row is on
    /// The tables of kLaneGroups, one after the other (of zeros for a group without rows); empty when
    /// no row reads a lane.
    std::vector<std::uint8_t> m_laneCosts;
    /// filter()'s form of m_laneCosts where the processor has AVX2.
    std::optional<LaneRowsAvx2> m_laneRows;
    std::vector<MetricTable> m_metricTables;
    /// filter()'s form of m_metricTables: the tables of the inlined metrics by their place in the
    /// list (of zeros for those without rows), bit k of m_inlinedMetrics set when the k-th has
    /// rows, and the tables of the other metrics.
    std::array<std::array<std::uint8_t, 64>, kInlinedMetricCount> m_inlinedCosts{};
    unsigned m_inlinedMetrics = 0;
    std::vector<MetricTable> m_calledMetricTables;
    bool m_hasOtherRows = false; ///< Adv Numbers, Number Units or a Delete Past Num row
    bool m_hasProbeRows = false; ///< Adv Numbers, Number Units or a metric table
    std::optional<GoldenCondition> m_advNumbers;
    int m_advCost = 0;
    std::vector<UnitsTest> m_unitsTests;
    /// filter()'s form of m_unitsTests: their costs added up for each set of units digits (bit d for
    /// the digit d), at most kDrop; empty when there are none.
    std::vector<std::uint8_t> m_unitsCosts;
    /// filter()'s form of the rows that read the whole record where the processor has AVX2 and no
    /// metric table's function is called: Adv Numbers, Number Units and the inlined metrics.
    std::optional<RecordRowsAvx2> m_recordRows;
    std::optional<PastDrawMatcher> m_past;
    std::array<int, 4> m_pastCost{}; ///< by PastDrawMatcher::matches bit; 0 for thresholds not on
};

} // namespace kw::filtration
