#pragma once

#include "core/metrics/drawmetrics.h"
#include "core/model/draw.h"
#include "core/views/drawvalues.h"
#include "core/views/rgb.h"
#include "core/views/viewcodes.h"

#include <optional>
#include <string>

namespace kw::views {

/// The metric behind an Advanced view: which values get a column, how they are headed, which of them
/// a draw has, and the colour its hits are marked in.
struct AdvancedMetric {
    int firstValue = 0;
    int lastValue = 0; ///< inclusive; below firstValue when the game has no such value
    std::string (*heading)(int value) = nullptr;
    /// The values the draw has, from its numbers and the metrics of its main numbers.
    DrawValues (*hits)(const Draw& draw, const metrics::DrawMetrics& metrics) = nullptr;
    Rgb hitColour;
    /// The view of the second drum: its second column shows the second drum's numbers.
    bool readsSecondDrum = false;
};

/// The metric of an Advanced view for a game of the shape, its values those the game's draws can have;
/// none for any other view.
std::optional<AdvancedMetric> advancedMetricFor(ViewCode view, const GameShape& shape);

} // namespace kw::views
