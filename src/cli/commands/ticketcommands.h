#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `tickets add`: records tickets played for the first K draws on or after a date.
Command ticketsAddCommand();
/// `tickets report`: what the recorded tickets won, draw by draw, at every prize tier.
Command ticketsReportCommand();
/// `tickets prizes`: shows or sets the game's ticket price and fixed prizes.
Command ticketsPrizesCommand();

} // namespace kw::cli
