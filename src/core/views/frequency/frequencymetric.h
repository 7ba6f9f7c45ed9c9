#pragma once

#include "core/metrics/countmetric.h"
#include "core/metrics/fastmetrics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kw::views {

/// Where the expected share of a value comes from.
enum class Expectation {
    EveryNumber, ///< 6 / N for each number
    MaxNumber,   ///< C(v - 1, 5) / C(N, 6)
    MinNumber,   ///< C(N - v, 5) / C(N, 6)
    CountTable,  ///< count(metric, N, v) / total(N)
};

/// The metric behind a frequency view: the heading of its value column, the values it can list,
/// which of them a draw has, how a value is written and how often chance gives it.
struct FrequencyMetric {
    std::string_view heading;
    int firstValue = 0;
    int lastValue = 0;              ///< inclusive
    int percentDecimals = 2;        ///< of the three share columns
    bool listsPossibleOnly = false; ///< values that no six numbers of 1..N have are left out
    int neverListed = -1;           ///< a value the view leaves out for every N (the serial count 1)
    Expectation expectation = Expectation::CountTable;
    metrics::CountMetric table = metrics::CountMetric::OddCount; ///< for Expectation::CountTable
    std::string (*text)(int value) = nullptr;
    /// Bit v is set when the draw has the value v (six bits for the numbers view, one for the others).
    std::uint64_t (*hits)(const metrics::fast::Probe& draw) = nullptr;

    /// Whether the view lists the value as a row for a game of N numbers.
    bool lists(int ballCount, int value) const;
    /// The share of all six-number sets of 1..N that have the value, 0..1; 0 when N has no count table.
    double expectedShare(int ballCount, int value) const;
};

/// The metric of a frequency view code for a game of N numbers; none for any other code.
std::optional<FrequencyMetric> frequencyMetricFor(int viewCode, int ballCount);

} // namespace kw::views
