#pragma once

#include "core/metrics/drawmetrics.h"
#include "core/model/combination.h"

#include <span>
#include <string>
#include <string_view>

namespace kw::views {

/// What a metric column of the Base grid reads from one draw.
struct BaseRowInput {
    const Combination& numbers;
    const metrics::DrawMetrics& metrics;
    const metrics::Boundaries& bounds;
};

/// One metric column of a Base view: its heading and the text it shows for a draw.
struct BaseColumn {
    std::string_view heading;
    std::string (*text)(const BaseRowInput& row);
};

/// The metric columns (grid columns 4 on) of a Base view code; empty for any other code.
std::span<const BaseColumn> baseColumnsFor(int viewCode);

} // namespace kw::views
