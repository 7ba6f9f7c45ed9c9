#pragma once

#include "core/metrics/drawmetrics.h"
#include "core/model/pick.h"
#include "core/views/viewcodes.h"

#include <span>
#include <string>
#include <string_view>

namespace kw::views {

/// What a metric column of the Base grid reads from one draw.
struct BaseRowInput {
    const MainNumbers& numbers;
    const metrics::DrawMetrics& metrics;
    const metrics::Boundaries& bounds;
};

/// One metric column of a Base view: its heading and the text it shows for a draw.
struct BaseColumn {
    std::string_view heading;
    std::string (*text)(const BaseRowInput& row);
};

/// The metric columns (grid columns 4 on) of a Base view; empty for any other view.
std::span<const BaseColumn> baseColumnsFor(ViewCode view);

} // namespace kw::views
