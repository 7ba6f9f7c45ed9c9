#include "core/views/advanced/advancedmetric.h"

#include "core/metrics/metrictable.h"
#include "core/text/numbertext.h"

namespace kw::views {

namespace {

using metrics::DrawMetrics;
using metrics::Metric;

constexpr Rgb kLightRed{255, 68, 68};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kLightBlue{68, 68, 255};

std::string twoDigitHeading(int value)
{
    return twoDigits(value);
}

std::string countHeading(int value)
{
    std::string text = "  ";
    text += std::to_string(value);
    text += "  ";
    return text;
}

// "%2d": right-aligned in two characters.
std::string rightAligned(int value)
{
    std::string text = std::to_string(value);
    if (text.size() < 2)
        text.insert(0, 2 - text.size(), ' ');
    return text;
}

std::string digitHeading(int value)
{
    std::string text = " ";
    text += rightAligned(value);
    text += ' ';
    return text;
}

DrawValues numberHits(const Draw& draw, const DrawMetrics&)
{
    return valuesOf(draw.numbers);
}

DrawValues secondDrumHits(const Draw& draw, const DrawMetrics&)
{
    return valuesOf(draw.second);
}

DrawValues unitsHits(const Draw&, const DrawMetrics& m)
{
    DrawValues digits;
    for (int digit = 0; digit < 10; ++digit) {
        if ((m.numberUnits >> digit & 1U) != 0)
            digits.push_back(digit);
    }
    return digits;
}

template <Metric Of> DrawValues metricHit(const Draw&, const DrawMetrics& m)
{
    return {metrics::metricInfo(Of).valueFrom(m)};
}

/// A view of one value per draw: the metric's values in the game are its columns.
template <Metric Of>
AdvancedMetric metricView(const GameShape& shape, std::string (*heading)(int), Rgb hitColour)
{
    const metrics::ValueRange values = metrics::metricInfo(Of).shownRange(shape.main());
    return AdvancedMetric{values.first, values.last, heading, metricHit<Of>, hitColour};
}

} // namespace

std::optional<AdvancedMetric> advancedMetricFor(ViewCode view, const GameShape& shape)
{
    switch (view) {
    case ViewCode::AdvancedNumbers:
        return AdvancedMetric{1, shape.ballCount, twoDigitHeading, numberHits, kLightRed};
    case ViewCode::AdvancedOddCount:
        return metricView<Metric::OddCount>(shape, countHeading, kBlue);
    case ViewCode::AdvancedAcValue:
        return metricView<Metric::AcValue>(shape, countHeading, kBlue);
    case ViewCode::AdvancedBigCount:
        return metricView<Metric::BigCount>(shape, countHeading, kBlue);
    case ViewCode::AdvancedPrimeCount:
        return metricView<Metric::PrimeCount>(shape, countHeading, kLightBlue);
    case ViewCode::AdvancedMaxSpan:
        return metricView<Metric::MaxSpan>(shape, rightAligned, kLightBlue);
    case ViewCode::AdvancedAverage:
        return metricView<Metric::Average>(shape, rightAligned, kLightRed);
    case ViewCode::AdvancedSumUnits:
        return metricView<Metric::SumUnits>(shape, digitHeading, kLightRed);
    case ViewCode::AdvancedNumberUnits:
        return AdvancedMetric{0, 9, digitHeading, unitsHits, kLightRed};
    case ViewCode::AdvancedSecondDrum:
        return AdvancedMetric{1, shape.secondBallCount, twoDigitHeading, secondDrumHits, kLightBlue, true};
    default:
        return std::nullopt;
    }
}

} // namespace kw::views
