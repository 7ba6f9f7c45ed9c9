#include "core/filtration/filters/recordfilter.h"

#include <algorithm>
#include <stdexcept>

namespace kw::filtration {

namespace fast = metrics::fast;

namespace {

/// The neighbouring lanes of the metrics context read by one table each: shift and index width.
struct LaneGroup {
    unsigned shift;
    unsigned width;
};
constexpr LaneGroup kLaneGroups[] = {{0, 9}, {9, 9}, {18, 9}, {27, 9}, {36, 9}, {45, 10}, {55, 6}};

/// Where a lane-based metric comes from: its lane, and for Average and Sum Units the sum it is made of.
std::optional<metrics::PackedLane> laneOf(FilterMetric metric)
{
    switch (metric) {
    case FilterMetric::Sum:
    case FilterMetric::Average:
    case FilterMetric::SumUnits:
        return metrics::kSumLane;
    case FilterMetric::OddCount:
        return metrics::kOddLane;
    case FilterMetric::BigCount:
        return metrics::kBigLane;
    case FilterMetric::PrimeCount:
        return metrics::kPrimeLane;
    case FilterMetric::Type0Count:
        return metrics::kType0Lane;
    case FilterMetric::Type1Count:
        return metrics::kType1Lane;
    case FilterMetric::Type2Count:
        return metrics::kType2Lane;
    case FilterMetric::SmallBandCount:
        return metrics::kSmallBandLane;
    case FilterMetric::MiddleBandCount:
        return metrics::kMiddleBandLane;
    case FilterMetric::LargeBandCount:
        return metrics::kLargeBandLane;
    case FilterMetric::RemainderSum3:
        return metrics::kRemainder3Lane;
    case FilterMetric::RemainderSum4:
        return metrics::kRemainder4Lane;
    case FilterMetric::RemainderSum5:
        return metrics::kRemainder5Lane;
    case FilterMetric::RemainderSum6:
        return metrics::kRemainder6Lane;
    case FilterMetric::RemainderSum10:
        return metrics::kRemainder10Lane;
    default:
        return std::nullopt;
    }
}

int valueFromLane(FilterMetric metric, int laneValue)
{
    switch (metric) {
    case FilterMetric::Average:
        return (laneValue + 3) / 6;
    case FilterMetric::SumUnits:
        return laneValue % 10;
    default:
        return laneValue;
    }
}

bool readsEnds(FilterMetric metric)
{
    return metric == FilterMetric::MinNumber || metric == FilterMetric::MaxNumber ||
           metric == FilterMetric::MaxSpan;
}

int valueFromEnds(FilterMetric metric, int smallest, int largest)
{
    switch (metric) {
    case FilterMetric::MinNumber:
        return smallest;
    case FilterMetric::MaxNumber:
        return largest;
    default:
        return largest - smallest;
    }
}

} // namespace

int filterMetricValue(FilterMetric metric, const fast::Probe& p)
{
    switch (metric) {
    case FilterMetric::MaxNumber:
        return fast::maxNumber(p);
    case FilterMetric::MinNumber:
        return fast::minNumber(p);
    case FilterMetric::OddCount:
        return fast::oddCount(p);
    case FilterMetric::BigCount:
        return fast::bigCount(p);
    case FilterMetric::PrimeCount:
        return fast::primeCount(p);
    case FilterMetric::Sum:
        return fast::sum(p);
    case FilterMetric::SumUnits:
        return fast::sumUnits(p);
    case FilterMetric::RemainderSum10:
        return fast::remainderSum10(p);
    case FilterMetric::MaxSpan:
        return fast::maxSpan(p);
    case FilterMetric::Type0Count:
        return fast::type0Count(p);
    case FilterMetric::Type1Count:
        return fast::type1Count(p);
    case FilterMetric::Type2Count:
        return fast::type2Count(p);
    case FilterMetric::LargeBandCount:
        return fast::largeBandCount(p);
    case FilterMetric::MiddleBandCount:
        return fast::middleBandCount(p);
    case FilterMetric::SmallBandCount:
        return fast::smallBandCount(p);
    case FilterMetric::RemainderSum3:
        return fast::remainderSum3(p);
    case FilterMetric::RemainderSum4:
        return fast::remainderSum4(p);
    case FilterMetric::RemainderSum5:
        return fast::remainderSum5(p);
    case FilterMetric::RemainderSum6:
        return fast::remainderSum6(p);
    case FilterMetric::Average:
        return fast::average(p);
    case FilterMetric::AcValue:
        return fast::acValue(p);
    case FilterMetric::SerialCount:
        return fast::serialCount(p);
    case FilterMetric::SerialGroupCount:
        return fast::serialGroupCount(p);
    case FilterMetric::SameUnitsCount:
        return fast::sameUnitsCount(p);
    case FilterMetric::SameUnitsGroupCount:
        return fast::sameUnitsGroupCount(p);
    case FilterMetric::MaxAdjacentSpan:
        return fast::maxAdjacentSpan(p);
    case FilterMetric::MinAdjacentSpan:
        return fast::minAdjacentSpan(p);
    case FilterMetric::AdjacentSpanCount:
        return fast::adjacentSpanCount(p);
    }
    return -1;
}

RecordFilter::RecordFilter(const FilterSettings& settings, int ballCount,
                           std::span<const Combination> pastNewestFirst)
    : m_context(ballCount)
{
    if (const std::optional<std::string> refusal = checkFilterSettings(settings)) {
        throw std::invalid_argument(*refusal);
    }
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
        m_advNumbers = GoldenCondition::parse(settings.advNumbers.condition);
        m_advCost = costOf(settings.advNumbers.wrong);
    }
    if (settings.numberUnitsEnabled) {
        for (const NumberUnitsEntry& entry : settings.numberUnits) {
            if (applies(entry.wrong)) {
                m_unitsTests.push_back({entry.digits, entry.allowedCounts, costOf(entry.wrong)});
            }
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
    }
    m_hasOtherRows = m_advNumbers || !m_unitsTests.empty() || m_past;
}

void RecordFilter::buildValueTables(const std::vector<FilterSettings::ValueRow>& rows)
{
    const auto rowCost = [this](const FilterSettings::ValueRow& row, int value) {
        const bool listed = value >= 0 && static_cast<std::size_t>(value) < row.allowed.size() &&
                            row.allowed[static_cast<std::size_t>(value)];
        return listed ? 0 : (row.wrong ? 1 : kDrop);
    };
    // Each entry adds at most three rows' costs, 3 x kDrop, which a byte holds.
    const auto add = [](std::uint8_t& entry, int cost) { entry = static_cast<std::uint8_t>(entry + cost); };

    for (const FilterSettings::ValueRow& row : rows) {
        if (readsEnds(row.metric)) {
            m_ends.resize(64 * 64);
            for (int smallest = 0; smallest < 64; ++smallest) {
                for (int largest = 0; largest < 64; ++largest) {
                    add(m_ends[static_cast<std::size_t>(smallest << 6 | largest)],
                        rowCost(row, valueFromEnds(row.metric, smallest, largest)));
                }
            }
        }
    }
    for (const LaneGroup& group : kLaneGroups) {
        LaneTable table;
        table.shift = group.shift;
        table.mask = (std::uint64_t{1} << group.width) - 1;
        for (const FilterSettings::ValueRow& row : rows) {
            const std::optional<metrics::PackedLane> lane = laneOf(row.metric);
            if (!lane || lane->shift < group.shift || lane->shift >= group.shift + group.width) {
                continue;
            }
            table.cost.resize(static_cast<std::size_t>(table.mask + 1));
            for (std::uint64_t index = 0; index <= table.mask; ++index) {
                const auto laneValue = static_cast<int>((index >> (lane->shift - group.shift)) &
                                                        ((std::uint64_t{1} << lane->width) - 1));
                add(table.cost[static_cast<std::size_t>(index)],
                    rowCost(row, valueFromLane(row.metric, laneValue)));
            }
        }
        if (!table.cost.empty()) {
            m_laneTables.push_back(std::move(table));
        }
    }
    for (const FilterSettings::ValueRow& row : rows) {
        if (readsEnds(row.metric) || laneOf(row.metric)) {
            continue;
        }
        MetricTable table{row.metric, std::vector<std::uint8_t>(64)};
        for (int value = 0; value < 64; ++value) {
            add(table.cost[static_cast<std::size_t>(value)], rowCost(row, value));
        }
        m_metricTables.push_back(std::move(table));
    }
}

bool RecordFilter::keepsByOtherRows(const Combination& record, const fast::Probe& p, int cost) const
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
        const unsigned found = m_past->matches(record);
        for (std::size_t i = 0; i < m_pastCost.size(); ++i) {
            cost += ((found >> i) & 1U) != 0 ? m_pastCost[i] : 0;
        }
    }
    return cost < m_limit;
}

std::size_t RecordFilter::filter(std::span<const Combination> records, Combination* out) const
{
    std::size_t kept = 0;
    for (const Combination& record : records) {
        if (keeps(record)) {
            out[kept++] = record;
        }
    }
    return kept;
}

} // namespace kw::filtration
