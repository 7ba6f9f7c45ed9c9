#pragma once

#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/progress.h"
#include "core/model/draw.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kw::filtration {

struct BacktestParams {
    FilterSettings settings;
    int ballCount = 0; ///< N
    int mainCount = 6; ///< k: the settings run on the main numbers alone
    /// The game's draws newest first: the draws tested and, behind them, the older draws Delete Past
    /// Num compares them with.
    DrawList newestFirst;
    int last = 100;       ///< how many of the newest draws are tested
    unsigned threads = 0; ///< 0: every core
};

/// What one switched-on row does alone (a failing row removes the record; see RowTests).
struct BacktestRow {
    std::string checkName;
    int removedDraws = 0;
    std::uint64_t removedCombinations = 0;
    double removedShare = 0; ///< of all C(N, k) combinations
};

struct BacktestResult {
    int draws = 0;    ///< draws tested
    int survived = 0; ///< of them, those the settings keep
    std::uint64_t keptCombinations = 0;
    std::uint64_t totalCombinations = 0;
    double keptShare = 0; ///< keptCombinations / totalCombinations
    /// (survived / draws) / keptShare: above 1 the settings kept more winners than chance would; 0
    /// when the settings keep nothing.
    double ratio = 0;
    std::vector<BacktestRow> rows; ///< in the engine's order
};

/// Runs the settings on each of the newest draws as if it were a ticket, Delete Past Num comparing
/// it only with the draws older than it, and on every combination of k numbers of 1..N (with the
/// newest draws as they stand today), all cores sharing the combinations. The main numbers alone take
/// part: a Second Drum row is not run. Throws Failure when the settings cannot run.
BacktestResult backtest(const BacktestParams& params, const ProgressCallback& progress = {});

} // namespace kw::filtration
