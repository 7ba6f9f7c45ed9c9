#pragma once

#include "core/metrics/fastmetrics.h"
#include "core/metrics/metrictable.h"
#include "core/views/viewcodes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kw::views {

/// The metric behind a frequency view in a game of N numbers: the values it can list, which of them a
/// draw has, how a value is written and how often chance gives it, all from the metric's entry of
/// metrics::metricTable().
struct FrequencyMetric {
    const metrics::MetricInfo* metric = nullptr;
    int ballCount = 0;
    int firstValue = 0;
    int lastValue = 0; ///< inclusive

    /// The heading of the value column.
    std::string_view heading() const { return metric->frequency.heading; }
    /// The decimals of the three share columns.
    int percentDecimals() const { return metric->frequency.percentDecimals; }
    /// Whether the view lists the value as a row.
    bool lists(int value) const;
    /// The share of all six-number sets of 1..N that have the value, 0..1.
    double expectedShare(int value) const { return metric->expectedShare(ballCount, value); }
    std::string text(int value) const;
    /// Bit v is set when the draw has the value v (six bits for the numbers view, one for the others).
    std::uint64_t hits(const metrics::fast::Probe& draw) const;
};

/// The metric of a frequency view for a game of N numbers; none for any other view (the pair tables
/// included).
std::optional<FrequencyMetric> frequencyMetricFor(ViewCode view, int ballCount);

} // namespace kw::views
