#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `coverage`: what a set of tickets guarantees when the six drawn numbers lie in a pool.
Command coverageCommand();

} // namespace kw::cli
