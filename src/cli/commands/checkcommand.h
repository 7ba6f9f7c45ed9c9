#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `check`: how many numbers every ticket of a result shares with each draw of a range.
Command checkCommand();
/// `backtest`: the filter settings of a filter file run on the newest draws and on all combinations.
Command backtestCommand();

} // namespace kw::cli
