#include "core/views/frequency/frequencymetric.h"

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

std::uint64_t bit(int value)
{
    return value >= 0 && value < 64 ? std::uint64_t{1} << value : 0;
}

// "2O/4E": how many of the six are of the first kind, then how many of the other.
std::string splitText(int count, std::string_view letters)
{
    return std::to_string(count) + letters[0] + '/' + std::to_string(6 - count) + letters[1];
}

// "231", or "2S3M1L" with the letters "SML": the three counts of the pattern, each with its letter.
std::string patternText(int index, std::string_view letters)
{
    const metrics::Pattern p = metrics::patternAt(index);
    const int counts[] = {p.c1, p.c2, p.c3};
    std::string text;
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        text += std::to_string(counts[i]);
        if (i < letters.size()) {
            text += letters[i];
        }
    }
    return text;
}

} // namespace

std::optional<FrequencyMetric> frequencyMetricFor(ViewCode view, int ballCount)
{
    for (const auto& [code, metric] : kViews) {
        if (code == view) {
            const metrics::MetricInfo& info = metrics::metricInfo(metric);
            const metrics::ValueRange range = info.range(ballCount);
            return FrequencyMetric{&info, ballCount, range.first, range.last};
        }
    }
    return std::nullopt;
}

bool FrequencyMetric::lists(int value) const
{
    return !metric->isDisabled(ballCount, value) &&
           (!metric->frequency.listsPossibleOnly || metric->isPossible(ballCount, value));
}

std::string FrequencyMetric::text(int value) const
{
    switch (metric->frequency.text) {
    case metrics::ValueText::Decimal:
        return std::to_string(value);
    case metrics::ValueText::TwoDigits:
        return twoDigits(value);
    case metrics::ValueText::Split:
        return splitText(value, metric->frequency.letters);
    case metrics::ValueText::Pattern:
        return patternText(value, metric->frequency.letters);
    }
    return {};
}

std::uint64_t FrequencyMetric::hits(const metrics::fast::Probe& draw) const
{
    // The numbers view has no single value: each of the six numbers is one.
    return metric->valueOf ? bit(metric->valueOf(draw)) : draw.mask;
}

} // namespace kw::views
