#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `odds`: what a ticket, or a set of tickets, can win at each prize tier.
Command oddsCommand();

} // namespace kw::cli
