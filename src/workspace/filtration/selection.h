#pragma once

#include "core/filtration/selection/generation.h"
#include "core/filtration/selection/goldencondition.h"
#include "core/filtration/selection/selectionmode.h"
#include "core/filtration/wheels/wheeltable.h"
#include "core/model/expected.h"
#include "core/model/game.h"
#include "workspace/filtration/resultfile.h"
#include "workspace/filtration/task.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kw::workspace {

class Workspace;

/// Select >>: the pool of a game, the selection mode with its parameters, and where the records go.
/// A game of k main numbers gets combinations of k numbers; a game with a second drum its second pool's
/// picks joined to them.
struct SelectionRequest {
    Game game;
    filtration::SelectionMode mode = filtration::SelectionMode::All;
    std::vector<int> pool; ///< ascending numbers of 1..N
    /// The second drum's pool, ascending numbers of 1..M; none: all of them. Read only for a game with
    /// a second drum.
    std::optional<std::vector<int>> secondPool;
    filtration::SecondDrumMode secondMode = filtration::SecondDrumMode::Cycle;
    filtration::GoldenCondition golden;
    int drawCount = 20; ///< "Random Draws": the records to draw
    /// "In Results": the result whose records "Random Draws" samples, drawCount of them at most; the
    /// sample is refused when the result holds fewer, whatever the mode.
    std::optional<ResultFile> sampled;
    filtration::WheelType wheel = filtration::kWheelTypes[0];
    ResultFile target = ResultFile::shown();
};

/// Select >>, checked: refused, with the message the user meets first, when the pool is too small
/// for the mode or the sampled result holds fewer records than asked for (a named result is read
/// whole for that). The task writes the records to the target, which is replaced only when all were
/// written, and returns how many; a wheel's table is read from the wheel database as it runs,
/// through a connection of its own.
Expected<Task<std::uint64_t>> prepareSelection(Workspace& workspace, SelectionRequest request);

} // namespace kw::workspace
