#include "core/filtration/filters/recordfilter.h"

#include "core/cpu/cpufeatures.h"
#include "core/model/failure.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kw::filtration {

namespace fast = metrics::fast;

int filterMetricValue(FilterMetric metric, const fast::Probe& p)
{
    return metrics::metricInfo(metric).valueOf(p);
}

template <class Shape>
RecordFilterOf<Shape>::RecordFilterOf(const FilterSettings& settings, int ballCount,
                                      std::span<const Numbers> pastNewestFirst)
    : m_context(ballCount, Probe::kLanes)
{
    const bool counting = settings.toleranceEnabled;
    if (counting) {
        m_limit = std::clamp(settings.tolerance + 1, 1, kDrop);
    }
    // Without the tolerance box a failing row with Wrong ticked changes nothing.
    const auto applies = [counting](bool wrong) { return counting || !wrong; };
    const auto costOf = [](bool wrong) { return wrong ? 1 : kDrop; };

    std::vector<FilterSettings::ValueRow> valueRows;
    std::copy_if(settings.valueRows.begin(), settings.valueRows.end(), std::back_inserter(valueRows),
                 [&](const FilterSettings::ValueRow& row) { return applies(row.wrong); });
    buildValueTables(valueRows);

    if (settings.advNumbers.enabled && applies(settings.advNumbers.wrong)) {
        m_advNumbers = settings.advNumbers.condition;
        m_advCost = costOf(settings.advNumbers.wrong);
    }
    if (settings.numberUnitsEnabled) {
        for (const NumberUnitsEntry& entry : settings.numberUnits) {
            if (applies(entry.wrong)) {
                m_unitsTests.push_back({entry.digits, entry.allowedCounts, costOf(entry.wrong)});
            }
        }
    }
    if (!m_unitsTests.empty()) {
        // A cost past kDrop drops the record as kDrop does, whatever the tolerance.
        m_unitsCosts.resize(1024);
        for (unsigned units = 0; units < m_unitsCosts.size(); ++units) {
            int cost = 0;
            for (const UnitsTest& test : m_unitsTests) {
                cost +=
                    ((test.allowedCounts >> fast::bitCount(units & test.digits)) & 1U) == 0 ? test.cost : 0;
            }
            m_unitsCosts[units] = static_cast<std::uint8_t>(std::min(cost, kDrop));
        }
    }
    std::array<int, 4> windows{};
    for (std::size_t i = 0; i < settings.past.size(); ++i) {
        const FilterSettings::PastRow& row = settings.past[i];
        if (row.enabled && row.window > 0 && applies(row.wrong)) {
            windows[i] = row.window;
            m_pastCost[i] = costOf(row.wrong);
        }
    }
    if (std::any_of(windows.begin(), windows.end(), [](int window) { return window > 0; })) {
        m_past.emplace(pastNewestFirst, windows);
        for (unsigned found = 0; found < m_pastCosts.size(); ++found) {
            for (std::size_t i = 0; i < m_pastCost.size(); ++i) {
                m_pastCosts[found] += ((found >> i) & 1U) != 0 ? m_pastCost[i] : 0;
            }
        }
    }
    if (Shape::kSecond > 0 && settings.secondDrum.enabled && applies(settings.secondDrum.wrong)) {
        m_secondCost = costOf(settings.secondDrum.wrong);
        for (std::size_t n = 0; n < m_secondMissing.size(); ++n) {
            m_secondMissing[n] =
                n < settings.secondDrum.allowed.size() && settings.secondDrum.allowed.test(n) ? 0 : 1;
        }
    }
    m_hasOtherRows = m_advNumbers || !m_unitsTests.empty() || m_past || m_secondCost != 0;
    m_hasProbeRows = m_advNumbers || !m_unitsTests.empty() || !m_metricTables.empty();
    if (m_hasProbeRows && m_calledMetricTables.empty() && cpu::has(cpu::Feature::Avx2)) {
        m_recordRows.emplace(m_inlinedCosts, m_inlinedMetrics, m_advNumbers ? &*m_advNumbers : nullptr,
                             m_advCost, m_unitsTests);
    }
}

template <class Shape>
void RecordFilterOf<Shape>::buildValueTables(const std::vector<FilterSettings::ValueRow>& rows)
{
    const auto rowCost = [](const FilterSettings::ValueRow& row, int value) {
        const bool listed = value >= 0 && static_cast<std::size_t>(value) < row.allowed.size() &&
                            row.allowed[static_cast<std::size_t>(value)];
        return listed ? 0 : (row.wrong ? 1 : kDrop);
    };
    // Each entry adds at most three rows' costs, 3 x kDrop, which a byte holds.
    const auto add = [](std::uint8_t& entry, int cost) { entry = static_cast<std::uint8_t>(entry + cost); };
    const auto functionOf = [](FilterMetric metric) {
        return fast::kFilterMetricFunctions<Probe>[static_cast<std::size_t>(metric)];
    };
    constexpr int kValueCount = static_cast<int>(kValues);

    for (const FilterSettings::ValueRow& row : rows) {
        const metrics::MetricInfo& metric = metrics::metricInfo(row.metric);
        if (metric.reads != metrics::ProbePart::Ends) {
            continue;
        }
        m_ends.resize(kValues * kValues);
        for (int smallest = 0; smallest < kValueCount; ++smallest) {
            for (int largest = 0; largest < kValueCount; ++largest) {
                add(m_ends[static_cast<std::size_t>(smallest << kEndsShift | largest)],
                    rowCost(row, functionOf(row.metric)(fast::probeOfEnds<Probe>(smallest, largest))));
            }
        }
    }
    std::vector<typename LaneRowsAvx2Of<Shape>::LaneCosts> byLane; // m_laneRows's form, the lanes in order
    for (const LaneGroup& group : kLaneGroups) {
        const std::uint64_t mask = (std::uint64_t{1} << group.width) - 1;
        for (const FilterSettings::ValueRow& row : rows) {
            const metrics::MetricInfo& metric = metrics::metricInfo(row.metric);
            const metrics::PackedLane lane = Probe::kLanes.sameAs(metric.lane);
            if (metric.reads != metrics::ProbePart::Lane || lane.shift < group.shift ||
                lane.shift >= group.shift + group.width) {
                continue;
            }
            const auto value = functionOf(row.metric);
            m_laneCosts.resize(kLaneCostsSize);
            for (std::uint64_t index = 0; index <= mask; ++index) {
                const std::uint64_t laneValue =
                    (index >> (lane.shift - group.shift)) & ((std::uint64_t{1} << lane.width) - 1);
                add(m_laneCosts[group.offset + static_cast<std::size_t>(index)],
                    rowCost(row, value(fast::probeOfLane<Probe>(lane, laneValue))));
            }
            auto own = std::find_if(byLane.begin(), byLane.end(),
                                    [lane](const auto& l) { return l.lane.shift == lane.shift; });
            if (own == byLane.end()) {
                own = byLane.insert(
                    std::upper_bound(byLane.begin(), byLane.end(), lane.shift,
                                     [](unsigned shift, const auto& l) { return shift < l.lane.shift; }),
                    {lane, std::vector<std::uint8_t>(std::size_t{1} << lane.width)});
            }
            for (std::size_t v = 0; v < own->cost.size(); ++v) {
                add(own->cost[v], rowCost(row, value(fast::probeOfLane<Probe>(lane, v))));
            }
        }
    }
    if (!byLane.empty() && cpu::has(cpu::Feature::Avx2)) {
        m_laneRows.emplace(m_context, byLane);
    }
    for (const FilterSettings::ValueRow& row : rows) {
        const metrics::MetricInfo& metric = metrics::metricInfo(row.metric);
        if (metric.reads != metrics::ProbePart::Record) {
            continue;
        }
        MetricTable table{functionOf(row.metric), {}};
        for (int value = 0; value < kValueCount; ++value) {
            add(table.cost[static_cast<std::size_t>(value)], rowCost(row, value));
        }
        m_metricTables.push_back(table);
        const auto inlined = std::find(RecordRows::kMetrics.begin(), RecordRows::kMetrics.end(), table.value);
        if (inlined == RecordRows::kMetrics.end()) {
            m_calledMetricTables.push_back(table);
            continue;
        }
        const auto k = static_cast<std::size_t>(inlined - RecordRows::kMetrics.begin());
        m_inlinedMetrics |= 1U << k;
        for (std::size_t value = 0; value < kValues; ++value) {
            add(m_inlinedCosts[k][value], table.cost[value]);
        }
    }
}

template <class Shape>
bool RecordFilterOf<Shape>::keepsByOtherRows(const Record& record, const Probe& p, int cost) const
{
    if (m_advNumbers) {
        for (const GoldenCondition::Group& group : m_advNumbers->groups()) {
            const int hits = fast::countIn(p, group.members);
            if (hits < group.low || hits > group.high) {
                cost += m_advCost;
                if (cost >= m_limit) {
                    return false;
                }
                break;
            }
        }
    }
    if (!m_unitsTests.empty()) {
        const unsigned units = fast::numberUnits(m_context, p);
        for (const UnitsTest& test : m_unitsTests) {
            if (((test.allowedCounts >> fast::bitCount(units & test.digits)) & 1U) == 0) {
                cost += test.cost;
                if (cost >= m_limit) {
                    return false;
                }
            }
        }
    }
    if (m_past) {
        cost += pastCostOf(m_past->matches(record.data()));
    }
    if constexpr (Shape::kSecond > 0) {
        cost += secondCost(record);
    }
    return cost < m_limit;
}

/// RecordFilterOf::filter for a batch of records at a time. The rows are tried in groups, the cheapest
/// first: the ends table; the lane tables; Adv Numbers, Number Units and the metric tables; the
/// Delete Past Num rows; the Second Drum row. Each group runs over every record of the batch still
/// in, adds its costs to the record's and keeps the record's place in the list of those still in only
/// when its cost stays below the limit: a store and a count, no branch on the record, so that no
/// outcome costs a misprediction. The sum of the costs is that of keeps() wherever keeps() goes on to
/// the end, and a record that keeps() gives up on is left out here too, so the two keep the same
/// records.
///
/// Avx2: the code is built for processors with AVX2 (see filterAvx2).
template <class Shape, bool Avx2> class BatchFilter {
    using Filter = RecordFilterOf<Shape>;
    using Record = typename Shape::Record;
    using Probe = typename Shape::Probe;
    static constexpr auto kInlinedMetrics = Filter::RecordRows::kMetrics;
    static constexpr int kMain = Shape::kMain;

public:
    static constexpr std::size_t kBatchRecords = 256;

    __attribute__((always_inline)) static inline std::size_t run(const Filter& filter,
                                                                 std::span<const Record> records, Record* out)
    {
        std::size_t kept = 0;
        Joining joining;
        for (std::size_t start = 0; start < records.size(); start += kBatchRecords) {
            kept += batch(filter, records.data() + start, std::min(kBatchRecords, records.size() - start),
                          out + kept, joining);
            ++joining.batches;
        }
        return kept;
    }

private:
    /// Whether the AVX2 checks of the rows of the packed sums and of those that read the whole record
    /// share one pass over the batch, which spares a pass of bookkeeping where the first keep nearly
    /// every record (as when the tolerance box allows several wrongs). Measured on a batch now and
    /// then in passes of their own; either way the same records are kept.
    struct Joining {
        static constexpr std::size_t kMeasureEvery = 64;
        bool joined = false;
        std::size_t batches = 0;

        bool now() const { return joined && batches % kMeasureEvery != 0; }
    };

    /// The records of a batch still in: their places in the batch and their costs so far. (Plain
    /// arrays: the build checks every index of a std::array, which would cost more than the work.)
    struct Still {
        std::uint16_t at[kBatchRecords];
        int cost[kBatchRecords];
        std::size_t count = 0;

        /// Adds a cost to each record still in, costAt(place, j) for the j-th of them, at that place
        /// in the batch, and keeps those whose cost stays below the limit, in their order.
        template <typename Cost> __attribute__((always_inline)) void add(int limit, Cost costAt)
        {
            std::size_t still = 0;
            for (std::size_t j = 0; j < count; ++j) {
                const std::uint16_t place = at[j];
                const int sum = cost[j] + costAt(place, j);
                at[still] = place;
                cost[still] = sum;
                still += sum < limit ? 1 : 0;
            }
            count = still;
        }
    };

    /// The cost of the K-th inlined metric's table; All: whether or not the metric has rows (its
    /// table is then all zeros), which spares a test when most have.
    template <bool All, std::size_t K>
    __attribute__((always_inline)) static inline int inlinedCostOf(const Filter& filter, const Probe& p)
    {
        if (!All && ((filter.m_inlinedMetrics >> K) & 1U) == 0) {
            return 0;
        }
        return filter.m_inlinedCosts[K]
            .data()[static_cast<std::size_t>(kInlinedMetrics[K](p)) & Filter::kValueMask];
    }

    template <bool All, std::size_t... K>
    __attribute__((always_inline)) static inline int inlinedCost(const Filter& filter, const Probe& p,
                                                                 std::index_sequence<K...>)
    {
        return (inlinedCostOf<All, K>(filter, p) + ...);
    }

    /// The costs of the rows that read the whole probe: Adv Numbers, Number Units, the metric tables.
    /// Called: whether some metric table's function is called, which needs the whole probe in memory.
    template <bool All, bool Called>
    __attribute__((always_inline)) static inline int probeRowsCost(const Filter& filter, const Probe& p)
    {
        int cost = filter.advAndUnitsCost(p);
        if (filter.m_inlinedMetrics != 0) {
            cost += inlinedCost<All>(filter, p, std::make_index_sequence<kInlinedMetrics.size()>());
        }
        if constexpr (Called) {
            for (const typename Filter::MetricTable& table : filter.m_calledMetricTables) {
                cost += table.cost.data()[static_cast<std::size_t>(table.value(p)) & Filter::kValueMask];
            }
        }
        return cost;
    }

    template <bool All, bool Called>
    __attribute__((always_inline)) static inline void addProbeRowsCosts(const Filter& filter,
                                                                        const Record* records, Still& still)
    {
        still.add(
            filter.m_limit, [&](std::size_t i, std::size_t) __attribute__((always_inline)) {
                return probeRowsCost<All, Called>(filter,
                                                  fast::probeOf<Probe>(filter.m_context, records[i].data()));
            });
    }

    /// The costs of the rows that one of the AVX2 classes checks, for 32 records at a time
    /// (RecordRowsAvx2Of: addProbeRowsCosts'; LaneRowsAvx2Of: the lane tables').
    template <typename Rows>
    static void addRowsCosts(const Filter& filter, const Rows& rows, const Record* records, Still& still)
    {
        alignas(32) std::uint8_t costs[kBatchRecords];
        rows.costs(records, still.at, still.count, costs);
        still.add(filter.m_limit, [&](std::size_t, std::size_t j) { return costs[j]; });
    }

    static void addPastCosts(const Filter& filter, const Record* records, Still& still)
    {
        const auto& past = *filter.m_past;
        still.add(
            filter.m_limit, [&](std::size_t i, std::size_t) __attribute__((always_inline)) {
                return filter.pastCostOf(past.matches(records[i].data()));
            });
    }

#if KW_X86_VECTORS
    // Written out rather than through Still::add: a lambda would be built for the default target,
    // and matchesAvx2 cannot be inlined into it.
    KW_AVX2_CODE static void addPastCostsAvx2(const Filter& filter, const Record* records, Still& still)
    {
        const auto& past = *filter.m_past;
        std::size_t kept = 0;
        for (std::size_t j = 0; j < still.count; ++j) {
            const std::uint16_t place = still.at[j];
            const int sum = still.cost[j] + filter.pastCostOf(past.matchesAvx2(records[place].data()));
            still.at[kept] = place;
            still.cost[kept] = sum;
            kept += sum < filter.m_limit ? 1 : 0;
        }
        still.count = kept;
    }
#endif

    /// Both AVX2 checks in one pass (see Joining).
    static void addJoinedRowsCosts(const Filter& filter, const Record* records, Still& still)
    {
        alignas(32) std::uint8_t lanes[kBatchRecords];
        alignas(32) std::uint8_t whole[kBatchRecords];
        filter.m_laneRows->costs(records, still.at, still.count, lanes);
        filter.m_recordRows->costs(records, still.at, still.count, whole);
        still.add(filter.m_limit, [&](std::size_t, std::size_t j) { return lanes[j] + whole[j]; });
    }

    /// The sum of the packed words of a record's numbers.
    __attribute__((always_inline)) static inline std::uint64_t packedSum(const std::uint64_t* packed,
                                                                         const Record& r)
    {
        return [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            return (packed[r[I]] + ...);
        }
        (std::make_index_sequence<static_cast<std::size_t>(kMain)>());
    }

    __attribute__((always_inline)) static inline std::size_t
    batch(const Filter& filter, const Record* records, std::size_t count, Record* out, Joining& joining)
    {
        const int limit = filter.m_limit;
        Still still;
        // The Second Drum row, cheap and read by every record, joins the first group.
        const bool second = Shape::kSecond > 0 && filter.m_secondCost != 0;
        if (!filter.m_ends.empty() || second) {
            // The one group that every record meets: unrolled, since the loop's own steps are a
            // third of its work.
#pragma GCC unroll 4
            for (std::size_t i = 0; i < count; ++i) {
                int c = filter.m_ends.empty() ? 0 : filter.endsCost(records[i]);
                if constexpr (Shape::kSecond > 0) {
                    c += filter.secondCost(records[i]);
                }
                still.at[still.count] = static_cast<std::uint16_t>(i);
                still.cost[still.count] = c;
                still.count += c < limit ? 1 : 0;
            }
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                still.at[i] = static_cast<std::uint16_t>(i);
                still.cost[i] = 0;
            }
            still.count = count;
        }
        bool probeRowsDone = false;
        if (still.count != 0 && Avx2 && filter.m_laneRows && filter.m_recordRows && joining.now()) {
            addJoinedRowsCosts(filter, records, still);
            probeRowsDone = true;
        } else if (still.count != 0 && Avx2 && filter.m_laneRows) {
            const std::size_t before = still.count;
            addRowsCosts(filter, *filter.m_laneRows, records, still);
            joining.joined = still.count * 8 >= before * 7;
        } else if (still.count != 0 && !filter.m_laneCosts.empty()) {
            const std::uint64_t* packed = filter.m_context.packed.data();
            still.add(
                limit, [&](std::size_t i, std::size_t) __attribute__((always_inline)) {
                    return filter.laneCost(packedSum(packed, records[i]));
                });
        }
        if (still.count != 0 && filter.m_hasProbeRows && !probeRowsDone) {
            // Most of the inlined metrics on: all are computed, the others look up a table of zeros.
            const bool all = std::popcount(filter.m_inlinedMetrics) >= 4;
            if (Avx2 && filter.m_recordRows) {
                addRowsCosts(filter, *filter.m_recordRows, records, still);
            } else if (!filter.m_calledMetricTables.empty()) {
                addProbeRowsCosts<false, true>(filter, records, still);
            } else if (all) {
                addProbeRowsCosts<true, false>(filter, records, still);
            } else {
                addProbeRowsCosts<false, false>(filter, records, still);
            }
        }
        if (still.count != 0 && filter.m_past) {
#if KW_X86_VECTORS
            if constexpr (Avx2) {
                addPastCostsAvx2(filter, records, still);
            } else {
                addPastCosts(filter, records, still);
            }
#else
            addPastCosts(filter, records, still);
#endif
        }
        for (std::size_t j = 0; j < still.count; ++j) {
            out[j] = records[still.at[j]];
        }
        return still.count;
    }
};

namespace {

template <class Shape>
std::size_t filterPortable(const RecordFilterOf<Shape>& filter,
                           std::span<const typename Shape::Record> records, typename Shape::Record* out)
{
    return BatchFilter<Shape, false>::run(filter, records, out);
}

#if KW_X86_VECTORS
// The processors with AVX2 also have the population count and the bit-manipulation instructions, which
// the default x86-64 target may not assume; the metric functions count bits in almost every one.
template <class Shape>
KW_AVX2_CODE std::size_t filterAvx2(const RecordFilterOf<Shape>& filter,
                                    std::span<const typename Shape::Record> records,
                                    typename Shape::Record* out)
{
    return BatchFilter<Shape, true>::run(filter, records, out);
}
#endif

} // namespace

template <class Shape>
std::size_t RecordFilterOf<Shape>::filter(std::span<const Record> records, Record* out) const
{
#if KW_X86_VECTORS
    return cpu::choose(cpu::Feature::Avx2, filterAvx2<Shape>, filterPortable<Shape>)(*this, records, out);
#else
    return filterPortable<Shape>(*this, records, out);
#endif
}

#define KW_RECORD_FILTER(Main, Second, Wide) template class RecordFilterOf<FilterShape<Main, Second, Wide>>;
KW_FOR_EACH_FILTER_SHAPE(KW_RECORD_FILTER)
#undef KW_RECORD_FILTER

} // namespace kw::filtration
