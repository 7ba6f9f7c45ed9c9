#include "core/views/frequency/frequencymetric.h"

#include "core/metrics/binomial.h"
#include "core/metrics/counttables.h"
#include "core/views/drawtext.h"

namespace kw::views {

namespace {

namespace fast = metrics::fast;
using metrics::CountMetric;
using metrics::fast::Probe;

std::uint64_t bit(int value)
{
    return value >= 0 && value < 64 ? std::uint64_t{1} << value : 0;
}

std::string decimal(int value)
{
    return std::to_string(value);
}

// "2O/4E": how many of the six are of the first kind, then how many of the other.
template <char First, char Second> std::string splitText(int count)
{
    std::string text = std::to_string(count);
    text += First;
    text += '/';
    text += std::to_string(6 - count);
    text += Second;
    return text;
}

std::string type012Text(int index)
{
    const metrics::Pattern p = metrics::patternAt(index);
    return std::to_string(p.c1) + std::to_string(p.c2) + std::to_string(p.c3);
}

std::string bandText(int index)
{
    const metrics::Pattern p = metrics::patternAt(index);
    return std::to_string(p.c1) + 'S' + std::to_string(p.c2) + 'M' + std::to_string(p.c3) + 'L';
}

template <int (*Value)(const Probe&)> std::uint64_t hitOf(const Probe& p)
{
    return bit(Value(p));
}

std::uint64_t numberHits(const Probe& p)
{
    return p.mask;
}

std::uint64_t type012Hit(const Probe& p)
{
    return bit(metrics::patternIndex(fast::type0Count(p), fast::type1Count(p)));
}

std::uint64_t bandHit(const Probe& p)
{
    return bit(metrics::patternIndex(fast::smallBandCount(p), fast::middleBandCount(p)));
}

FrequencyMetric tabled(std::string_view heading, int first, int last, int decimals, CountMetric table,
                       std::string (*text)(int), std::uint64_t (*hits)(const Probe&),
                       bool possibleOnly = false)
{
    return {heading, first, last, decimals, possibleOnly, -1, Expectation::CountTable, table, text, hits};
}

FrequencyMetric closedForm(std::string_view heading, int first, int last, int decimals,
                           Expectation expectation, std::uint64_t (*hits)(const Probe&))
{
    return {heading, first, last, decimals, false, -1, expectation, CountMetric::OddCount, twoDigits, hits};
}

} // namespace

std::optional<FrequencyMetric> frequencyMetricFor(int viewCode, int ballCount)
{
    const int n = ballCount;
    constexpr bool kPossibleOnly = true;
    switch (viewCode) {
    case 43:
        return closedForm("Numbers", 1, n, 2, Expectation::EveryNumber, numberHits);
    case 59:
        return tabled("Average", 4, n - 2, 3, CountMetric::Average, twoDigits, hitOf<fast::average>);
    case 49:
        return tabled("Odd Count", 0, 6, 2, CountMetric::OddCount, splitText<'O', 'E'>,
                      hitOf<fast::oddCount>);
    case 50:
        return tabled("Big Count", 0, 6, 2, CountMetric::BigCount, splitText<'B', 'S'>,
                      hitOf<fast::bigCount>);
    case 52:
        return tabled("Prime Count", 0, 6, 2, CountMetric::PrimeCount, splitText<'P', 'C'>,
                      hitOf<fast::primeCount>);
    case 45:
        return tabled("AC", 0, 10, 3, CountMetric::AcValue, decimal, hitOf<fast::acValue>);
    case 53:
        return tabled("Max Span", 5, n - 1, 3, CountMetric::MaxSpan, decimal, hitOf<fast::maxSpan>);
    case 54:
        return tabled("012 Type", 0, metrics::kPatternCount - 1, 2, CountMetric::Type012, type012Text,
                      type012Hit, kPossibleOnly);
    case 55:
        return tabled("S/M/L", 0, metrics::kPatternCount - 1, 2, CountMetric::SmallMiddleLarge, bandText,
                      bandHit, kPossibleOnly);
    case 46: {
        // A run has at least two numbers, so a serial count of 1 is never listed.
        FrequencyMetric serial =
            tabled("Serial Num", 0, 6, 3, CountMetric::SerialCount, decimal, hitOf<fast::serialCount>);
        serial.neverListed = 1;
        return serial;
    }
    case 47:
        return tabled("Same Units", 0, 6, 3, CountMetric::SameUnitsCount, decimal,
                      hitOf<fast::sameUnitsCount>, kPossibleOnly);
    case 56:
        return tabled("Sum-R[3]", 0, 12, 3, CountMetric::RemainderSum3, twoDigits, hitOf<fast::remainderSum3>,
                      kPossibleOnly);
    case 57:
        return tabled("Sum-R[4]", 0, 18, 3, CountMetric::RemainderSum4, twoDigits, hitOf<fast::remainderSum4>,
                      kPossibleOnly);
    case 58:
        return tabled("Sum-R[5]", 0, 24, 3, CountMetric::RemainderSum5, twoDigits, hitOf<fast::remainderSum5>,
                      kPossibleOnly);
    case 48:
        return tabled("Sum-R[10]", 0, 54, 3, CountMetric::RemainderSum10, twoDigits,
                      hitOf<fast::remainderSum10>, kPossibleOnly);
    case 60:
        return tabled("Sum Units", 0, 9, 3, CountMetric::SumUnits, decimal, hitOf<fast::sumUnits>);
    case 61:
        return closedForm("MaxNum", 6, n, 3, Expectation::MaxNumber, hitOf<fast::maxNumber>);
    case 62:
        return closedForm("MinNum", 1, n - 5, 3, Expectation::MinNumber, hitOf<fast::minNumber>);
    default:
        return std::nullopt;
    }
}

double FrequencyMetric::expectedShare(int ballCount, int value) const
{
    const double all = static_cast<double>(metrics::binomial(ballCount, 6));
    if (all == 0)
        return 0;
    switch (expectation) {
    case Expectation::EveryNumber:
        return 6.0 / ballCount;
    case Expectation::MaxNumber:
        return static_cast<double>(metrics::binomial(value - 1, 5)) / all;
    case Expectation::MinNumber:
        return static_cast<double>(metrics::binomial(ballCount - value, 5)) / all;
    case Expectation::CountTable:
        return static_cast<double>(metrics::count(table, ballCount, value)) / all;
    }
    return 0;
}

bool FrequencyMetric::lists(int ballCount, int value) const
{
    if (value == neverListed)
        return false;
    return !listsPossibleOnly || metrics::count(table, ballCount, value) != 0;
}

} // namespace kw::views
