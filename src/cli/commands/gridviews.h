#pragma once

#include "cli/commands/viewrequest.h"

namespace kw::cli {

/// The grid text of a Base view over the request's range.
QByteArray renderBaseView(CommandContext& context, const ViewRequest& request);

/// The grid text of an Advanced view over the request's range.
QByteArray renderAdvancedView(CommandContext& context, const ViewRequest& request);

} // namespace kw::cli
