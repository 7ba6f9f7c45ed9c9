#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `filter`: runs the filter settings of a filter file over a result file, as Filter >> does.
Command filterCommand();

} // namespace kw::cli
