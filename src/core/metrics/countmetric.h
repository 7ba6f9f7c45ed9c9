#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kw::metrics {

/// The metrics that have a combination count table. The pattern tables (Type012, SmallMiddleLarge)
/// are indexed by the 0-based pattern index; every other table by the metric value itself.
enum class CountMetric {
    OddCount,
    BigCount, ///< the same counts as OddCount: 1..N holds as many big numbers as odd ones
    PrimeCount,
    MaxSpan,
    Type012,
    SmallMiddleLarge,
    AcValue,
    SerialCount,
    SameUnitsCount,
    RemainderSum3,
    RemainderSum4,
    RemainderSum5,
    RemainderSum6,
    RemainderSum10,
    Average,
    SumUnits,
    MaxNumber,
};

inline constexpr std::array kCountMetrics{
    CountMetric::OddCount,      CountMetric::BigCount,       CountMetric::PrimeCount,
    CountMetric::MaxSpan,       CountMetric::Type012,        CountMetric::SmallMiddleLarge,
    CountMetric::AcValue,       CountMetric::SerialCount,    CountMetric::SameUnitsCount,
    CountMetric::RemainderSum3, CountMetric::RemainderSum4,  CountMetric::RemainderSum5,
    CountMetric::RemainderSum6, CountMetric::RemainderSum10, CountMetric::Average,
    CountMetric::SumUnits,      CountMetric::MaxNumber,
};

/// The values first..last, both included.
struct ValueRange {
    int first = 0;
    int last = 0;
};

/// The values of a six-number table of up to 60 numbers in table order: those of its metric in the
/// largest such game, so the same for every ball count (CountTables::values has every pick's).
ValueRange valueRange(CountMetric metric);

/// The identifier the command line uses for the table ("oddCount", "type012", ...): its metric's name.
std::string_view metricIdentifier(CountMetric metric);

/// The table named by a command-line identifier; nothing for an unknown one.
std::optional<CountMetric> parseCountMetric(std::string_view identifier);

/// "unknown metric 'x'; known metrics: oddCount, bigCount, ...".
std::string unknownCountMetricMessage(std::string_view identifier);

} // namespace kw::metrics
