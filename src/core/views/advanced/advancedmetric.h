#pragma once

#include "core/metrics/drawmetrics.h"
#include "core/views/rgb.h"
#include "core/views/viewcodes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kw::views {

/// The metric behind an Advanced view: which values get a column, how they are headed,
/// which of them a draw has, and the colour its hits are marked in.
struct AdvancedMetric {
    int firstValue = 0;
    int lastValue = 0; ///< inclusive; below firstValue when the game has no such value
    std::string (*heading)(int value) = nullptr;
    /// Bit v is set when the draw has the value v.
    std::uint64_t (*hits)(const Combination& numbers, const metrics::DrawMetrics& metrics) = nullptr;
    Rgb hitColour;
};

/// The metric of an Advanced view for a game of N numbers; none for any other view.
std::optional<AdvancedMetric> advancedMetricFor(ViewCode view, int ballCount);

} // namespace kw::views
