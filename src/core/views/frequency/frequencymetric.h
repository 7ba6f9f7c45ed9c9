#pragma once

#include "core/metrics/drawmetrics.h"
#include "core/metrics/metrictable.h"
#include "core/model/draw.h"
#include "core/model/windowtext.h"
#include "core/views/drawvalues.h"
#include "core/views/viewcodes.h"

#include <optional>
#include <string>
#include <string_view>

namespace kw::views {

/// The metric behind a frequency view in a game of a shape: the values it can list, which of them a
/// draw has, how a value is written and how often chance gives it, all from the metric's entry of
/// metrics::metricTable(); or, for the table of the second drum, its numbers 1..M, each drawn by chance
/// in s of M draws.
struct FrequencyMetric {
    const metrics::MetricInfo* metric = nullptr; ///< none for the numbers of the second drum
    GameShape shape;
    int firstValue = 0;
    int lastValue = 0; ///< inclusive

    /// The heading of the value column.
    std::string_view heading() const;
    /// The decimals of the three share columns.
    int percentDecimals() const;
    /// Whether the view lists the value as a row.
    bool lists(int value) const;
    /// The share of all draws of the game that have the value, 0..1.
    double expectedShare(int value) const;
    std::string text(int value) const;
    /// The values the draw has (its numbers in the views of the numbers of a drum), from the draw and
    /// the boundaries of its game.
    DrawValues hits(const Draw& draw, const metrics::Boundaries& bounds) const;
    /// The view of the second drum's numbers.
    bool readsSecondDrum() const { return metric == nullptr; }
};

/// The heading of the second drum's table.
inline constexpr std::string_view kSecondDrumHeading = KW_TRANSLATE_NOOP("Analysis", "2nd Drum").english;

/// The metric of a frequency view for a game of the shape; none for any other view (the pair tables
/// included).
std::optional<FrequencyMetric> frequencyMetricFor(ViewCode view, const GameShape& shape);

} // namespace kw::views
