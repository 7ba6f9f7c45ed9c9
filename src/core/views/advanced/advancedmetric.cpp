#include "core/views/advanced/advancedmetric.h"

#include "core/text/numbertext.h"

namespace kw::views {

namespace {

constexpr Rgb kLightRed{255, 68, 68};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kLightBlue{68, 68, 255};

std::uint64_t bit(int value)
{
    return value >= 0 && value < 64 ? std::uint64_t{1} << value : 0;
}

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

std::uint64_t numberHits(const Combination& numbers, const metrics::DrawMetrics&)
{
    std::uint64_t mask = 0;
    for (const int number : numbers)
        mask |= bit(number);
    return mask;
}

std::uint64_t unitsHits(const Combination&, const metrics::DrawMetrics& m)
{
    return m.numberUnits;
}

} // namespace

std::optional<AdvancedMetric> advancedMetricFor(ViewCode view, int ballCount)
{
    using M = metrics::DrawMetrics;
    using C = Combination;
    switch (view) {
    case ViewCode::AdvancedNumbers:
        return AdvancedMetric{1, ballCount, twoDigitHeading, numberHits, kLightRed};
    case ViewCode::AdvancedOddCount:
        return AdvancedMetric{0, 6, countHeading, [](const C&, const M& m) { return bit(m.oddCount); },
                              kBlue};
    case ViewCode::AdvancedAcValue:
        return AdvancedMetric{0, 10, countHeading, [](const C&, const M& m) { return bit(m.acValue); },
                              kBlue};
    case ViewCode::AdvancedBigCount:
        return AdvancedMetric{0, 6, countHeading, [](const C&, const M& m) { return bit(m.bigCount); },
                              kBlue};
    case ViewCode::AdvancedPrimeCount:
        return AdvancedMetric{0, 6, countHeading, [](const C&, const M& m) { return bit(m.primeCount); },
                              kLightBlue};
    case ViewCode::AdvancedMaxSpan:
        return AdvancedMetric{5, ballCount - 1, rightAligned,
                              [](const C&, const M& m) { return bit(m.maxSpan); }, kLightBlue};
    case ViewCode::AdvancedAverage:
        return AdvancedMetric{4, ballCount - 2, rightAligned,
                              [](const C&, const M& m) { return bit(m.average); }, kLightRed};
    case ViewCode::AdvancedSumUnits:
        return AdvancedMetric{0, 9, digitHeading, [](const C&, const M& m) { return bit(m.sumUnits); },
                              kLightRed};
    case ViewCode::AdvancedNumberUnits:
        return AdvancedMetric{0, 9, digitHeading, unitsHits, kLightRed};
    default:
        return std::nullopt;
    }
}

} // namespace kw::views
