#pragma once

#include "cli/commands/viewrequest.h"

namespace kw::cli {

/// A frequency table over the request's range, in the request's frequency order.
views::ViewTable buildFrequencyGrid(CommandContext& context, const ViewRequest& request);

} // namespace kw::cli
