#pragma once

#include "cli/commands/viewrequest.h"

namespace kw::cli {

/// The grid text of a frequency table over the request's range, in the request's frequency order.
QByteArray renderFrequencyView(CommandContext& context, const ViewRequest& request);

} // namespace kw::cli
