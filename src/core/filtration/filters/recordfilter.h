#pragma once

#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/filters/filtershape.h"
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

/// Filter settings made ready for one run over records of a shape. One instance may be used by any
/// number of threads at once.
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
/// metrics::ProbePart), so no metric is written out a second time here. The Second Drum row, of a
/// shape with a second drum, reads the record's last numbers against its list.
template <class Shape> class RecordFilterOf {
public:
    using Record = typename Shape::Record;
    using Probe = typename Shape::Probe;
    using Numbers = typename Shape::Numbers;

    /// pastNewestFirst: the main numbers of the newest draws of the game, newest first; at least the
    /// largest window of a switched-on Delete Past Num row when the game has that many.
    RecordFilterOf(const FilterSettings& settings, int ballCount, std::span<const Numbers> pastNewestFirst);

    bool keeps(const Record& record) const
    {
        int cost = 0;
        if (!m_ends.empty()) {
            cost += endsCost(record);
            if (cost >= m_limit) {
                return false;
            }
        }
        const Probe p = metrics::fast::probeOf<Probe>(m_context, record.data());
        if (!m_laneCosts.empty()) {
            cost += laneCost(p.lanes);
            if (cost >= m_limit) {
                return false;
            }
        }
        for (const MetricTable& table : m_metricTables) {
            cost += table.cost[static_cast<std::size_t>(table.value(p)) & kValueMask];
            if (cost >= m_limit) {
                return false;
            }
        }
        return m_hasOtherRows ? keepsByOtherRows(record, p, cost) : true;
    }

    /// Copies the records that are kept to out (room for records.size(), or records.data() itself:
    /// the kept records then take the first places); returns how many. The
    /// same outcome as keeps() for each record, found for a batch of records at a time (see
    /// BatchFilter in recordfilter.cpp) by the code built for AVX2 where cpu::has() says it runs,
    /// else by the portable code.
    std::size_t filter(std::span<const Record> records, Record* out) const;

private:
    template <class, bool> friend class BatchFilter; // filter()'s work, in recordfilter.cpp

    /// The cost of a failing row without Wrong: more than any tolerance and any count of wrongs.
    static constexpr int kDrop = 64;
    static constexpr int kMain = Shape::kMain;
    /// Metric values and numbers index tables of this many entries.
    static constexpr std::size_t kValues = Shape::kNumbers;
    static constexpr std::size_t kValueMask = kValues - 1;
    static constexpr unsigned kEndsShift = Shape::kWide ? 7 : 6;

    /// The neighbouring lanes of the metrics context read by one table each: shift and index width,
    /// and where the table lies in m_laneCosts.
    struct LaneGroup {
        unsigned shift;
        unsigned width;
        std::size_t offset;
    };
    static constexpr bool kSixNumberLanes = Probe::kLanes == metrics::kSixNumberLanes;
    static constexpr std::array<LaneGroup, 7> kLaneGroups = kSixNumberLanes
                                                                ? std::array<LaneGroup, 7>{{{0, 9, 0},
                                                                                            {9, 9, 512},
                                                                                            {18, 9, 1024},
                                                                                            {27, 9, 1536},
                                                                                            {36, 9, 2048},
                                                                                            {45, 10, 2560},
                                                                                            {55, 6, 3584}}}
                                                                : std::array<LaneGroup, 7>{{{0, 10, 0},
                                                                                            {10, 9, 1024},
                                                                                            {19, 9, 1536},
                                                                                            {28, 9, 2048},
                                                                                            {37, 9, 2560},
                                                                                            {46, 11, 3072},
                                                                                            {57, 6, 5120}}};
    static constexpr std::size_t kLaneCostsSize = kSixNumberLanes ? 3584 + 64 : 5120 + 64;

    using CostTable = std::array<std::uint8_t, kValues>;
    struct MetricTable {
        int (*value)(const Probe& p) = nullptr; ///< the metric's fast function
        CostTable cost{};                       ///< by value
    };
    using RecordRows = RecordRowsAvx2Of<Shape>;
    using UnitsTest = typename RecordRows::UnitsTest;

    /// The metrics with a table of their own whose fast functions filter() has inlined: those that
    /// RecordRows computes.
    static constexpr std::size_t kInlinedMetricCount = RecordRows::kMetricCount;

    void buildValueTables(const std::vector<FilterSettings::ValueRow>& rows);
    bool keepsByOtherRows(const Record& record, const Probe& p, int cost) const;

    // The costs of groups of rows for one record, all of their rows. (Pointers into the tables rather
    // than operator[], whose index check the build keeps on and which costs more than the look-up.)
    int endsCost(const Record& record) const
    {
        return m_ends.data()[static_cast<std::size_t>((record[0] & kValueMask) << kEndsShift |
                                                      (record[kMain - 1] & kValueMask))];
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
    int advAndUnitsCost(const Probe& p) const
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
    int pastCostOf(unsigned found) const { return m_pastCosts.data()[found & 15U]; }
    /// The Second Drum row's cost: its cost when a number of the second drum is not in its list.
    int secondCost(const Record& record) const
    {
        std::uint8_t missing = 0;
        for (int i = kMain; i < static_cast<int>(Shape::kSize); ++i) {
            missing |= m_secondMissing.data()[record[static_cast<std::size_t>(i)]];
        }
        return missing != 0 ? m_secondCost : 0;
    }

    metrics::MetricsContext m_context;
    int m_limit = kDrop;              ///< a record whose cost reaches this is dropped
    std::vector<std::uint8_t> m_ends; ///< by (smallest << kEndsShift | largest); empty when no such row is on
    /// The tables of kLaneGroups, one after the other (of zeros for a group without rows); empty when
    /// no row reads a lane.
    std::vector<std::uint8_t> m_laneCosts;
    /// filter()'s form of m_laneCosts where the processor has AVX2.
    std::optional<LaneRowsAvx2Of<Shape>> m_laneRows;
    std::vector<MetricTable> m_metricTables;
    /// filter()'s form of m_metricTables: the tables of the inlined metrics by their place in the
    /// list (of zeros for those without rows), bit k of m_inlinedMetrics set when the k-th has
    /// rows, and the tables of the other metrics.
    std::array<CostTable, kInlinedMetricCount> m_inlinedCosts{};
    unsigned m_inlinedMetrics = 0;
    std::vector<MetricTable> m_calledMetricTables;
    bool m_hasOtherRows = false; ///< Adv Numbers, Number Units, a Delete Past Num row or Second Drum
    bool m_hasProbeRows = false; ///< Adv Numbers, Number Units or a metric table
    std::optional<GoldenCondition> m_advNumbers;
    int m_advCost = 0;
    std::vector<UnitsTest> m_unitsTests;
    /// filter()'s form of m_unitsTests: their costs added up for each set of units digits (bit d for
    /// the digit d), at most kDrop; empty when there are none.
    std::vector<std::uint8_t> m_unitsCosts;
    /// filter()'s form of the rows that read the whole record where the processor has AVX2 and no
    /// metric table's function is called: Adv Numbers, Number Units and the inlined metrics.
    std::optional<RecordRows> m_recordRows;
    std::optional<PastDrawMatcherOf<kMain>> m_past;
    std::array<int, 4> m_pastCost{};   ///< by PastDrawMatcher::matches bit; 0 for thresholds not on
    std::array<int, 16> m_pastCosts{}; ///< by the bits PastDrawMatcher::matches gives: their costs added up
    /// The Second Drum row: 1 by each number of the second drum that its list does not hold; its cost,
    /// 0 when the row does not count (no second drum, switched off, or Wrong without the tolerance).
    std::array<std::uint8_t, 256> m_secondMissing{};
    int m_secondCost = 0;
};

/// The filter of the records of every game of at most 60 numbers.
using RecordFilter = RecordFilterOf<SixNumberShape>;

} // namespace kw::filtration
