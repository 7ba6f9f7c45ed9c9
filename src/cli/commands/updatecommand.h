#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `update`: adds the draws of a lottery operator's results file or service.
Command updateCommand();

} // namespace kw::cli
