#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `view CODE ... --out FILE`: builds an analysis view and writes the file the GUI's Save writes.
Command viewCommand();

} // namespace kw::cli
