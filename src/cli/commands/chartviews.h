#pragma once

#include "cli/commands/viewrequest.h"

namespace kw::cli {

/// The chart file of a statistical view over the request's range.
QByteArray renderStatisticalView(CommandContext& context, const ViewRequest& request);

/// The chart file of a trendline view over the game's latest draws, with the request's page size
/// and checked lines.
QByteArray renderTrendlineView(CommandContext& context, const ViewRequest& request);

} // namespace kw::cli
