/*
 * Finds the metric behind a frequency view and answers what a table asks of it: which values to
 * list, how to write them, how often chance gives them and which of them a draw has.
 * frequencyMetricFor() looks the code up and builds the FrequencyMetric, whose methods then read
 * the metric's entry together with the game's shape. A null metric stands for the second drum, so
 * the methods settle that case before they touch the entry.
 */
#include "core/views/frequency/frequencymetric.h"

#include "core/metrics/counttables.h"
#include "core/text/numbertext.h"

#include <utility>

namespace kw::views {

namespace {

using metrics::Metric;
using C = ViewCode;

/// The frequency views by code, each with its metric.
constexpr std::pair<ViewCode, Metric> kViews[] = {
    {C::FrequencyNumbers, Metric::Numbers},
    {C::FrequencyAverage, Metric::Average},
    {C::FrequencyOddCount, Metric::OddCount},
    {C::FrequencyBigCount, Metric::BigCount},
    {C::FrequencyPrimeCount, Metric::PrimeCount},
    {C::FrequencyAcValue, Metric::AcValue},
    {C::FrequencyMaxSpan, Metric::MaxSpan},
    {C::FrequencyType012, Metric::Type012},
    {C::FrequencySmallMiddleLarge, Metric::SmallMiddleLarge},
    {C::FrequencySerialCount, Metric::SerialCount},
    {C::FrequencySameUnits, Metric::SameUnitsCount},
    {C::FrequencyRemainderSum3, Metric::RemainderSum3},
    {C::FrequencyRemainderSum4, Metric::RemainderSum4},
    {C::FrequencyRemainderSum5, Metric::RemainderSum5},
    {C::FrequencyRemainderSum10, Metric::RemainderSum10},
    {C::FrequencySumUnits, Metric::SumUnits},
    {C::FrequencyMaxNumber, Metric::MaxNumber},
    {C::FrequencyMinNumber, Metric::MinNumber},
};

// "2O/4E": how many of the k are of the first kind, then how many of the other.
std::string splitText(int count, std::string_view letters, int mainCount)
{
    // The letters must hold at least two characters. The second count is what remains of the k
    // numbers, so the two add up to mainCount.
    return std::to_string(count) + letters[0] + '/' + std::to_string(mainCount - count) + letters[1];
}

// "231", or "2S3M1L" with the letters "SML": the three counts of the pattern, each with its letter.
std::string patternText(int index, std::string_view letters, int mainCount)
{
    // The value of a pattern metric is an index, not the digits shown; patternAt() turns it back
    // into the three counts.
    const metrics::Pattern p = metrics::patternAt(index, mainCount);
    const int counts[] = {p.c1, p.c2, p.c3};
    std::string text;
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        text += std::to_string(counts[i]);
        // With fewer letters than counts the remaining counts stand bare, so empty letters give
        // digits alone.
        if (i < letters.size()) {
            text += letters[i];
        }
    }
    return text;
}

} // namespace

std::optional<FrequencyMetric> frequencyMetricFor(ViewCode view, const GameShape& shape)
{
    // Answered ahead of the lookup because kViews has no entry for this code; the values are the
    // second drum's 1..M.
    if (view == C::FrequencySecondDrum) {
        return FrequencyMetric{nullptr, shape, 1, shape.secondBallCount};
    }
    for (const auto& [code, metric] : kViews) {
        if (code == view) {
            const metrics::MetricInfo& info = metrics::metricInfo(metric);
            const metrics::ValueRange range = info.shownRange(shape.main());
            // The result keeps a pointer to the entry, which therefore has to outlive it.
            return FrequencyMetric{&info, shape, range.first, range.last};
        }
    }
    return std::nullopt;
}

std::string_view FrequencyMetric::heading() const
{
    return metric ? metric->frequency.heading : kSecondDrumHeading;
}

int FrequencyMetric::percentDecimals() const
{
    return metric ? metric->frequency.percentDecimals : 2;
}

bool FrequencyMetric::lists(int value) const
{
    if (!metric) {
        return true;
    }
    // A pick-six game lists the values it always has; any other the values its draws can have.
    const Pick pick = shape.main();
    const bool possibleOnly = metric->frequency.listsPossibleOnly || !metrics::keepsSixNumberLayout(pick);
    // A disabled value is left out in every game. An impossible one stays only where the
    // six-number layout is kept and the entry does not ask for possible values alone.
    return !metric->isDisabled(pick, value) && (!possibleOnly || metric->isPossible(pick, value));
}

double FrequencyMetric::expectedShare(int value) const
{
    if (!metric) {
        // The cast makes this a floating-point division: 2 numbers of 12 give about 0.167, where
        // whole numbers would give 0.
        return static_cast<double>(shape.secondCount) / shape.secondBallCount;
    }
    return metric->expectedShare(shape.main(), value);
}

std::string FrequencyMetric::text(int value) const
{
    // Without a metric the choice is TwoDigits, so the Split and Pattern cases can read the
    // entry's letters without a null check.
    switch (metric ? metric->frequency.text : metrics::ValueText::TwoDigits) {
    case metrics::ValueText::Decimal:
        return std::to_string(value);
    case metrics::ValueText::TwoDigits:
        return twoDigits(value);
    case metrics::ValueText::Split:
        return splitText(value, metric->frequency.letters, shape.mainCount);
    case metrics::ValueText::Pattern:
        return patternText(value, metric->frequency.letters, shape.mainCount);
    }
    return {};
}

DrawValues FrequencyMetric::hits(const Draw& draw, const metrics::Boundaries& bounds) const
{
    if (!metric) {
        return valuesOf(draw.second);
    }
    // The numbers view has no single value: each of the k numbers is one.
    if (!metric->valueFrom) {
        return valuesOf(draw.numbers);
    }
    // One value for the whole draw; the draw's metrics are computed on this path alone.
    return {metric->valueFrom(metrics::computeMetrics(draw.numbers, bounds))};
}

} // namespace kw::views
