#pragma once

#include "core/views/charts/chartspec.h"

#include <string>

namespace kw::output {

/// The chart file the command line writes for a chart view: comment lines with the title, the fixed
/// axis ("axis=" the left axis, "bottom=" the bottom axis) and, for a paged chart, the page count;
/// then a CSV header and one line per point, series by series. Lines end in LF.
std::string chartFile(const views::ChartSpec& chart);

} // namespace kw::output
