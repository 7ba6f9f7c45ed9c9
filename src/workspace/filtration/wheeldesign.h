#pragma once

#include "core/filtration/design/wheeldesigner.h"
#include "core/model/expected.h"
#include "workspace/filtration/resultfile.h"
#include "workspace/filtration/task.h"
#include "workspace/filtration/universe.h"

#include <functional>
#include <optional>

namespace kw::workspace {

class Workspace;

/// Design Wheel: the smallest wheel the search finds for the draws of a universe, written to a
/// target.
struct WheelDesignRequest {
    UniverseRequest universe;
    int guarantee = 5;   ///< some ticket holds at least this many of the k drawn numbers: 3 .. k - 1
    double seconds = 30; ///< the time budget of the search
    /// Repair: the tickets of this result (of any game) are kept whole, first, and the fewest
    /// tickets added until the guarantee holds again.
    std::optional<ResultFile> repaired;
    ResultFile target = ResultFile::shown();
    /// Called from the designing thread now and then (see WheelDesignParams::progress); returning
    /// false stops the design with the smallest wheel so far.
    std::function<bool(const filtration::WheelDesignProgress&)> progress;
};

/// The design, checked: refused in words when the universe cannot be set up or the design cannot
/// run (see checkWheelDesign). The task reads the tickets to repair, starts from the pool's wheel
/// table where one serves (see addWheelTableStart), designs the wheel and writes its tickets to the
/// target, which is replaced only when the whole wheel is written; a design stopped before its first
/// wheel writes nothing. The guarantee counts the main numbers; in a game with a second drum the
/// tickets take the picks of s numbers of the whole second drum in turn, in lexicographic order
/// (ticket i the pick i mod the count of picks), as the picks in turn join them in a selection.
Expected<Task<filtration::WheelDesignResult>> prepareWheelDesign(Workspace& workspace,
                                                                 WheelDesignRequest request);

/// For a design without key numbers on a pool that has a wheel table: the table of the pool's size
/// and guarantee, as numbers of the pool, for the designer to start from when it makes the smaller
/// start. The table covers every draw inside the pool, so it covers any universe of the pool too,
/// and the designed wheel is never larger. Reads through a connection of its own, so that a worker
/// thread may run it. Throws Failure when the wheel table cannot be read.
void addWheelTableStart(const QString& wheelDatabase, filtration::WheelDesignParams& params);

} // namespace kw::workspace
