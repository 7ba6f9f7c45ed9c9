#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `draws`: the draws of a date range as CSV, oldest first.
Command drawsCommand();
/// `import`: adds the draws of a CSV file, all or none.
Command importCommand();

} // namespace kw::cli
