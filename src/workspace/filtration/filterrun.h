#pragma once

#include "core/filtration/filters/backtest.h"
#include "core/filtration/filters/filterengine.h"
#include "core/filtration/filters/filteroptions.h"
#include "core/model/expected.h"
#include "core/model/game.h"
#include "workspace/filtration/resultfile.h"
#include "workspace/filtration/task.h"

namespace kw::workspace {

class Workspace;

/// Filter >>: the filter options of a game run over a result, the survivors written to a target. The
/// rows read the game's k main numbers; the Second Drum row, of a game with a second drum, its others.
struct FilterRequest {
    Game game;
    filtration::FilterOptions options;
    ResultFile input = ResultFile::shown();
    ResultFile target = ResultFile::shown(); ///< may be the input
};

/// Filter >>, checked: refused when the options cannot run (see filterSettingsOf). The game's newest
/// draws that the Delete Past Num rows look at are read now. The task streams the input through the
/// rows switched on into the target, which is replaced only when every record was written; an input
/// that holds anything but records of the game (any game, for the result on show) fails naming its
/// first bad record.
Expected<Task<filtration::FilterResult>> prepareFilter(Workspace& workspace, FilterRequest request);

/// A backtest of the filter options of a game on its newest draws.
struct BacktestRequest {
    Game game;
    filtration::FilterOptions options;
    int last = 100; ///< the newest draws tested
};

/// The backtest, checked as Filter >> is, with the draws it runs on read now: the newest `last`
/// and, behind them, the older ones Delete Past Num compares them with.
Expected<Task<filtration::BacktestResult>> prepareBacktest(Workspace& workspace, BacktestRequest request);

/// The newest draws of the game that filter settings' Delete Past Num rows look at (at most 150),
/// newest first. Throws Failure.
DrawList pastDrawsFor(Workspace& workspace, const Game& game, const filtration::FilterSettings& settings);

} // namespace kw::workspace
