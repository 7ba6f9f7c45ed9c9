#pragma once

#include "core/filtration/filters/backtest.h"
#include "core/filtration/filters/filterengine.h"
#include "core/model/failure.h"
#include "core/model/game.h"

namespace kw::workspace {

class Workspace;

/// The draws Filter >> compares records with: the game's newest draws that the settings' Delete Past
/// Num rows need (at most 150), newest first, into params.pastDraws. Throws Failure.
void addPastDraws(Workspace& workspace, const Game& game, filtration::FilterParams& params);

/// The draws a backtest runs on: the newest params.last draws and, behind them, the older ones that
/// Delete Past Num compares them with, into params.newestFirst. Throws Failure.
void addBacktestDraws(Workspace& workspace, const Game& game, filtration::BacktestParams& params);

} // namespace kw::workspace
