#include "core/metrics/metrictable.h"

#include "core/metrics/binomial.h"
#include "core/metrics/counttables.h"
#include "core/metrics/fastmetrics.h"
#include "core/model/windowtext.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kw::metrics {

namespace {

// The value ranges of a metric for k numbers of 1..N: for six numbers the ranges the value lists and
// views have always had, for five and seven the same rules with 6 replaced by k.

template <int First, int Last> ValueRange fixedRange(Pick)
{
    return {First, Last};
}

ValueRange upToCount(Pick pick)
{
    return {0, pick.count};
}

// A six-number game's list of the count of n mod 3 = 2 has offered 0..5 from the start; the lists of
// the other shapes offer every count.
ValueRange type2Counts(Pick pick)
{
    return {0, pick.count == 6 ? 5 : pick.count};
}

// Runs and units groups of two numbers or more: at most k div 2 of them.
ValueRange groupCounts(Pick pick)
{
    return {0, pick.count / 2};
}

ValueRange maxNumbers(Pick pick)
{
    return {pick.count, pick.ballCount};
}

ValueRange minNumbers(Pick pick)
{
    return {1, pick.ballCount - pick.count + 1};
}

ValueRange everyNumber(Pick pick)
{
    return {1, pick.ballCount};
}

ValueRange sums(Pick pick)
{
    const int k = pick.count;
    return {k * (k + 1) / 2, k * pick.ballCount - k * (k - 1) / 2};
}

ValueRange averages(Pick pick)
{
    const ValueRange total = sums(pick);
    const int half = pick.count / 2;
    return {(total.first + half) / pick.count, (total.last + half) / pick.count};
}

ValueRange maxSpans(Pick pick)
{
    return {pick.count - 1, pick.ballCount - 1};
}

ValueRange maxAdjacentSpans(Pick pick)
{
    return {1, pick.ballCount - pick.count + 1};
}

ValueRange minAdjacentSpans(Pick pick)
{
    return {1, (pick.ballCount - pick.count) / (pick.count - 1) + 1};
}

ValueRange adjacentSpanCounts(Pick pick)
{
    return {1, pick.count - 1};
}

// The distinct differences of k numbers number at most C(k, 2), of which k - 1 always count.
ValueRange acValues(Pick pick)
{
    return {0, (pick.count - 1) * (pick.count - 2) / 2};
}

// The remainder-3 sum's list offers 0..2k for every game of k numbers.
ValueRange remainderSums3(Pick pick)
{
    return {0, 2 * pick.count};
}

template <int Modulus> ValueRange remainderSums(Pick pick)
{
    return remainderSumRange(Modulus, pick);
}

ValueRange patterns(Pick pick)
{
    return {0, patternCount(pick.count) - 1};
}

// The pattern indexes of k numbers, k being the count of their ranks.
int type012PatternOf(const DrawMetrics& m)
{
    return patternIndex(m.type0Count, m.type1Count, static_cast<int>(m.rank.size()));
}

int bandPatternOf(const DrawMetrics& m)
{
    return patternIndex(m.smallBandCount, m.middleBandCount, static_cast<int>(m.rank.size()));
}

using M = Metric;
using C = CountMetric;
using P = ProbePart;
using T = ValueText;

constexpr std::array<MetricInfo, kMetricCount> kTable{{
    {.metric = M::MaxNumber,
     .name = "maxNumber",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Max. Number Option").english,
     .range = maxNumbers,
     .counts = C::MaxNumber,
     .valueListColumns = kColumnsGrowWithGame,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "MaxNum").english,
                   .percentDecimals = 3,
                   .text = T::TwoDigits},
     .valueOf = fast::maxNumber,
     .valueFrom = [](const DrawMetrics& m) { return m.rank.back(); },
     .reads = P::Ends},
    {.metric = M::MinNumber,
     .name = "minNumber",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Min. Number Option").english,
     .range = minNumbers,
     .chance = Chance::MinNumber,
     .valueListColumns = kColumnsGrowWithGame,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "MinNum").english,
                   .percentDecimals = 3,
                   .text = T::TwoDigits},
     .valueOf = fast::minNumber,
     .valueFrom = [](const DrawMetrics& m) { return m.rank.front(); },
     .reads = P::Ends},
    {.metric = M::OddCount,
     .name = "oddCount",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Odd Count Option").english,
     .range = upToCount,
     .counts = C::OddCount,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "Odd Count").english,
                   .text = T::Split,
                   .letters = "OE"},
     .valueOf = fast::oddCount,
     .valueFrom = [](const DrawMetrics& m) { return m.oddCount; },
     .reads = P::Lane,
     .lane = kOddLane},
    {.metric = M::BigCount,
     .name = "bigCount",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Big Count Option").english,
     .range = upToCount,
     .counts = C::BigCount,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "Big Count").english,
                   .text = T::Split,
                   .letters = "BS"},
     .valueOf = fast::bigCount,
     .valueFrom = [](const DrawMetrics& m) { return m.bigCount; },
     .reads = P::Lane,
     .lane = kBigLane},
    {.metric = M::PrimeCount,
     .name = "primeCount",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Prime Count Option").english,
     .range = upToCount,
     .counts = C::PrimeCount,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "Prime Count").english,
                   .text = T::Split,
                   .letters = "PC"},
     .valueOf = fast::primeCount,
     .valueFrom = [](const DrawMetrics& m) { return m.primeCount; },
     .reads = P::Lane,
     .lane = kPrimeLane},
    {.metric = M::Sum,
     .name = "sum",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Sum Option").english,
     .range = sums,
     .valueOf = fast::sum,
     .valueFrom = [](const DrawMetrics& m) { return m.sum; },
     .reads = P::Lane,
     .lane = kSumLane},
    {.metric = M::SumUnits,
     .name = "sumUnits",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Sum Units Option").english,
     .range = fixedRange<0, 9>,
     .counts = C::SumUnits,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "Sum Units").english, .percentDecimals = 3},
     .valueOf = fast::sumUnits,
     .valueFrom = [](const DrawMetrics& m) { return m.sumUnits; },
     .reads = P::Lane,
     .lane = kSumLane},
    {.metric = M::RemainderSum10,
     .name = "remainderSum10",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[10] Option").english,
     .range = remainderSums<10>,
     .counts = C::RemainderSum10,
     .valueListColumns = 4,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "Sum-R[10]").english,
                   .percentDecimals = 3,
                   .text = T::TwoDigits,
                   .listsPossibleOnly = true},
     .valueOf = fast::remainderSum10,
     .valueFrom = [](const DrawMetrics& m) { return m.remainderSum10; },
     .reads = P::Lane,
     .lane = kRemainder10Lane},
    {.metric = M::MaxSpan,
     .name = "maxSpan",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Max. Span Option").english,
     .range = maxSpans,
     .counts = C::MaxSpan,
     .valueListColumns = kColumnsGrowWithGame,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "Max Span").english, .percentDecimals = 3},
     .valueOf = fast::maxSpan,
     .valueFrom = [](const DrawMetrics& m) { return m.maxSpan; },
     .reads = P::Ends},
    {.metric = M::Type0Count,
     .name = "type0Count",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "0 Type Count Option").english,
     .range = upToCount,
     .valueOf = fast::type0Count,
     .valueFrom = [](const DrawMetrics& m) { return m.type0Count; },
     .reads = P::Lane,
     .lane = kType0Lane},
    {.metric = M::Type1Count,
     .name = "type1Count",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "1 Type Count Option").english,
     .range = upToCount,
     .valueOf = fast::type1Count,
     .valueFrom = [](const DrawMetrics& m) { return m.type1Count; },
     .reads = P::Lane,
     .lane = kType1Lane},
    {.metric = M::Type2Count,
     .name = "type2Count",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "2 Type Count Option").english,
     .range = type2Counts,
     .valueOf = fast::type2Count,
     .valueFrom = [](const DrawMetrics& m) { return m.type2Count; },
     .reads = P::Lane,
     .lane = kType2Lane},
    {.metric = M::LargeBandCount,
     .name = "largeBandCount",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Large (SML) Count Option").english,
     .range = upToCount,
     .valueOf = fast::largeBandCount,
     .valueFrom = [](const DrawMetrics& m) { return m.largeBandCount; },
     .reads = P::Lane,
     .lane = kLargeBandLane},
    {.metric = M::MiddleBandCount,
     .name = "middleBandCount",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Middle (SML) Count Option").english,
     .range = upToCount,
     .valueOf = fast::middleBandCount,
     .valueFrom = [](const DrawMetrics& m) { return m.middleBandCount; },
     .reads = P::Lane,
     .lane = kMiddleBandLane},
    {.metric = M::SmallBandCount,
     .name = "smallBandCount",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Small (SML) Count Option").english,
     .range = upToCount,
     .valueOf = fast::smallBandCount,
     .valueFrom = [](const DrawMetrics& m) { return m.smallBandCount; },
     .reads = P::Lane,
     .lane = kSmallBandLane},
    {.metric = M::RemainderSum3,
     .name = "remainderSum3",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[3] Option").english,
     .range = remainderSums3,
     .counts = C::RemainderSum3,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "Sum-R[3]").english,
                   .percentDecimals = 3,
                   .text = T::TwoDigits,
                   .listsPossibleOnly = true},
     .valueOf = fast::remainderSum3,
     .valueFrom = [](const DrawMetrics& m) { return m.remainderSum3; },
     .reads = P::Lane,
     .lane = kRemainder3Lane},
    {.metric = M::RemainderSum4,
     .name = "remainderSum4",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[4] Option").english,
     .range = remainderSums<4>,
     .counts = C::RemainderSum4,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "Sum-R[4]").english,
                   .percentDecimals = 3,
                   .text = T::TwoDigits,
                   .listsPossibleOnly = true},
     .valueOf = fast::remainderSum4,
     .valueFrom = [](const DrawMetrics& m) { return m.remainderSum4; },
     .reads = P::Lane,
     .lane = kRemainder4Lane},
    {.metric = M::RemainderSum5,
     .name = "remainderSum5",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[5] Option").english,
     .range = remainderSums<5>,
     .counts = C::RemainderSum5,
     .valueListColumns = 2,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "Sum-R[5]").english,
                   .percentDecimals = 3,
                   .text = T::TwoDigits,
                   .listsPossibleOnly = true},
     .valueOf = fast::remainderSum5,
     .valueFrom = [](const DrawMetrics& m) { return m.remainderSum5; },
     .reads = P::Lane,
     .lane = kRemainder5Lane},
    {.metric = M::RemainderSum6,
     .name = "remainderSum6",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[6] Option").english,
     .range = remainderSums<6>,
     .counts = C::RemainderSum6,
     .valueListColumns = 2,
     .valueOf = fast::remainderSum6,
     .valueFrom = [](const DrawMetrics& m) { return m.remainderSum6; },
     .reads = P::Lane,
     .lane = kRemainder6Lane},
    {.metric = M::Average,
     .name = "average",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Average Option").english,
     .range = averages,
     .counts = C::Average,
     .valueListColumns = kColumnsGrowWithGame,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "Average").english,
                   .percentDecimals = 3,
                   .text = T::TwoDigits},
     .valueOf = fast::average,
     .valueFrom = [](const DrawMetrics& m) { return m.average; },
     .reads = P::Lane,
     .lane = kSumLane},
    {.metric = M::AcValue,
     .name = "acValue",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "AC Value Option").english,
     .range = acValues,
     .counts = C::AcValue,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "AC").english, .percentDecimals = 3},
     .valueOf = fast::acValue,
     .valueFrom = [](const DrawMetrics& m) { return m.acValue; }},
    // A run has at least two numbers.
    {.metric = M::SerialCount,
     .name = "serialCount",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Serial Number Count Option").english,
     .range = upToCount,
     .neverValue = 1,
     .counts = C::SerialCount,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "Serial Num").english, .percentDecimals = 3},
     .valueOf = fast::serialCount,
     .valueFrom = [](const DrawMetrics& m) { return m.serialCount; }},
    {.metric = M::SerialGroupCount,
     .name = "serialGroupCount",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Serial Number Group Count Option").english,
     .range = groupCounts,
     .valueOf = fast::serialGroupCount,
     .valueFrom = [](const DrawMetrics& m) { return m.serialGroupCount; }},
    {.metric = M::SameUnitsCount,
     .name = "sameUnitsCount",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Same Units Number Count Option").english,
     .range = upToCount,
     .disablesImpossible = true,
     .counts = C::SameUnitsCount,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "Same Units").english,
                   .percentDecimals = 3,
                   .listsPossibleOnly = true},
     .valueOf = fast::sameUnitsCount,
     .valueFrom = [](const DrawMetrics& m) { return m.sameUnitsCount; }},
    {.metric = M::SameUnitsGroupCount,
     .name = "sameUnitsGroupCount",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Same Units Number Group Count Option").english,
     .range = groupCounts,
     .valueOf = fast::sameUnitsGroupCount,
     .valueFrom = [](const DrawMetrics& m) { return m.sameUnitsGroupCount; }},
    {.metric = M::MaxAdjacentSpan,
     .name = "maxAdjacentSpan",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Max. Adjacent Span Option").english,
     .range = maxAdjacentSpans,
     .valueListColumns = kColumnsGrowWithGame,
     .valueOf = fast::maxAdjacentSpan,
     .valueFrom = [](const DrawMetrics& m) { return m.maxAdjacentSpan; }},
    {.metric = M::MinAdjacentSpan,
     .name = "minAdjacentSpan",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Min. Adjacent Span Option").english,
     .range = minAdjacentSpans,
     .valueOf = fast::minAdjacentSpan,
     .valueFrom = [](const DrawMetrics& m) { return m.minAdjacentSpan; }},
    {.metric = M::AdjacentSpanCount,
     .name = "adjacentSpanCount",
     .valueLabel = KW_TRANSLATE_NOOP("Analysis", "Adjacent Span Count Option").english,
     .range = adjacentSpanCounts,
     .valueOf = fast::adjacentSpanCount,
     .valueFrom = [](const DrawMetrics& m) { return m.adjacentSpanCount; }},
    {.metric = M::Numbers,
     .name = "numbers",
     .range = everyNumber,
     .chance = Chance::EveryNumber,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "Numbers").english, .text = T::TwoDigits}},
    {.metric = M::Type012,
     .name = "type012",
     .range = patterns,
     .counts = C::Type012,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "012 Type").english,
                   .text = T::Pattern,
                   .listsPossibleOnly = true},
     .valueOf = fast::type012Pattern,
     .valueFrom = type012PatternOf},
    {.metric = M::SmallMiddleLarge,
     .name = "smallMiddleLarge",
     .range = patterns,
     .counts = C::SmallMiddleLarge,
     .frequency = {.heading = KW_TRANSLATE_NOOP("Analysis", "S/M/L").english,
                   .text = T::Pattern,
                   .letters = "SML",
                   .listsPossibleOnly = true},
     .valueOf = fast::bandPattern,
     .valueFrom = bandPatternOf},
}};

constexpr bool inMetricOrder()
{
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (kTable[i].metric != static_cast<Metric>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(inMetricOrder() && static_cast<int>(Metric::SmallMiddleLarge) + 1 == kMetricCount,
              "the table lists every metric once, in the order of Metric");

} // namespace

std::span<const MetricInfo> metricTable()
{
    return kTable;
}

const MetricInfo& metricInfo(Metric metric)
{
    return kTable[static_cast<std::size_t>(metric)];
}

const MetricInfo& metricOfCounts(CountMetric counts)
{
    for (const MetricInfo& info : kTable) {
        if (info.counts == counts) {
            return info;
        }
    }
    throw std::logic_error("a count table without its metric");
}

ValueRange remainderSumRange(int modulus, Pick pick)
{
    // k numbers taken greedily from the lowest remainder class upwards give the smallest sum, from the
    // highest class downwards the largest.
    std::vector<int> classSizes(static_cast<std::size_t>(modulus), 0);
    for (int n = 1; n <= pick.ballCount; ++n) {
        ++classSizes[static_cast<std::size_t>(n % modulus)];
    }
    const auto greedy = [&](bool fromLowest) {
        int left = pick.count;
        int total = 0;
        for (int step = 0; step < modulus && left > 0; ++step) {
            const int remainder = fromLowest ? step : modulus - 1 - step;
            const int taken = std::min(left, classSizes[static_cast<std::size_t>(remainder)]);
            total += taken * remainder;
            left -= taken;
        }
        return total;
    };
    return {greedy(true), greedy(false)};
}

ValueRange MetricInfo::shownRange(Pick pick) const
{
    ValueRange values = range(pick);
    if (!counts || keepsSixNumberLayout(pick)) {
        return values;
    }
    while (values.first < values.last && !isPossible(pick, values.first)) {
        ++values.first;
    }
    while (values.last > values.first && !isPossible(pick, values.last)) {
        --values.last;
    }
    return values;
}

bool MetricInfo::isPossible(Pick pick, int value) const
{
    return !counts || count(*counts, pick, value) != 0;
}

bool MetricInfo::isDisabled(Pick pick, int value) const
{
    return value == neverValue || (disablesImpossible && !isPossible(pick, value));
}

std::vector<int> MetricInfo::disabledValues(Pick pick) const
{
    std::vector<int> disabled;
    const ValueRange values = range(pick);
    for (int value = values.first; value <= values.last; ++value) {
        if (isDisabled(pick, value)) {
            disabled.push_back(value);
        }
    }
    return disabled;
}

double MetricInfo::expectedShare(Pick pick, int value) const
{
    const double all = static_cast<double>(total(pick));
    if (all == 0) {
        return 0;
    }
    switch (chance) {
    case Chance::EveryNumber:
        return static_cast<double>(pick.count) / pick.ballCount;
    case Chance::MinNumber:
        return static_cast<double>(binomial(pick.ballCount - value, pick.count - 1)) / all;
    case Chance::CountTable:
        return counts ? static_cast<double>(count(*counts, pick, value)) / all : 0;
    }
    return 0;
}

int MetricInfo::columnsFor(Pick pick) const
{
    return valueListColumns == kColumnsGrowWithGame ? (pick.ballCount + 11) / 16 : valueListColumns;
}

} // namespace kw::metrics
