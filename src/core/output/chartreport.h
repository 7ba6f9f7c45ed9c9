#pragma once

#include "core/output/reportpage.h"
#include "core/views/charts/chartspec.h"

#include <vector>

namespace kw::output {

/// A chart printed on one landscape A4 page: the chart fills the page inside the margins, with its
/// legend, when it has one, in a line below it.
ReportDocument layoutChartPage(const std::vector<views::LegendEntry>& legend);

} // namespace kw::output
