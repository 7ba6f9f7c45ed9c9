#pragma once

#include "cli/commands/viewrequest.h"

namespace kw::cli {

/// A statistical view over the request's range.
views::ChartSpec buildStatisticalChart(CommandContext& context, const ViewRequest& request);

/// A trendline view over the game's latest draws, with the request's page size and checked lines.
views::ChartSpec buildTrendlineChart(CommandContext& context, const ViewRequest& request);

} // namespace kw::cli
