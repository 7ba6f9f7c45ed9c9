#pragma once

#include "core/views/charts/chartspec.h"
#include "render/viewchart.h"

class QChartView;

namespace kw::app {

/// Puts a new chart of the chart spec into the view, on page `page`, in the user's language, and frees
/// the chart it showed before.
render::ViewChart* showChart(QChartView& view, views::ChartSpec spec, int page);

} // namespace kw::app
