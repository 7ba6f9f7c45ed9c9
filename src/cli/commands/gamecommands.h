#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `games`: the catalogue as CSV.
Command gamesCommand();
/// `games add --short S --name NAME --n N [--k K] [--bonus B] [--second S/M] [--country C]`: adds a
/// game of that shape to the catalogue.
Command gamesAddCommand();
/// `current [SHORT]`: prints the current game or switches to another.
Command currentCommand();

} // namespace kw::cli
