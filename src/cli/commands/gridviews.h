#pragma once

#include "cli/commands/viewrequest.h"

namespace kw::cli {

/// A Base view over the request's range.
views::ViewTable buildBaseGrid(CommandContext& context, const ViewRequest& request);

/// An Advanced view over the request's range.
views::ViewTable buildAdvancedGrid(CommandContext& context, const ViewRequest& request);

} // namespace kw::cli
