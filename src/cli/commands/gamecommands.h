#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `games`: the catalogue as CSV.
Command gamesCommand();
/// `current [SHORT]`: prints the current game or switches to another.
Command currentCommand();

} // namespace kw::cli
