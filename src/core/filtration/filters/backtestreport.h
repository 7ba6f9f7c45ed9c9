#pragma once

#include "core/filtration/filters/backtest.h"
#include "core/model/windowtext.h"
#include "core/views/viewtable.h"

#include <functional>
#include <string>

namespace kw::filtration {

/// The backtest as CSV: "draws,survived,kept_share,ratio" and its row (the share with 6 decimals,
/// the ratio with 4), an empty line, then "row,removed,removed_share" and one line per switched-on
/// row in the engine's order; lines end with LF.
std::string backtestCsv(const BacktestResult& result);

/// The backtest as a grid: one row per switched-on row (its caption, the draws it alone removes and
/// the share of all combinations it alone removes), then the whole settings' row. Its words are in
/// English, or as `shown` gives them (the window's language).
using TextShown = std::function<std::string(const WindowText&)>;
views::ViewTable backtestTable(const BacktestResult& result, const TextShown& shown = {});

} // namespace kw::filtration
