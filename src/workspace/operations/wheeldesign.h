#pragma once

#include "core/filtration/design/wheeldesigner.h"
#include "core/model/failure.h"
#include "core/model/game.h"

#include <QString>

namespace kw::workspace {

class Workspace;

/// With filter settings: the game's newest draws that their Delete Past Num rows look at (as Filter
/// >> takes them), into the universe's filter. Throws Failure.
void addUniversePastDraws(Workspace& workspace, const Game& game, filtration::DrawUniverse& universe);

/// For a design without key numbers on a pool that has a wheel table: the table of the pool's size
/// and guarantee, as numbers of the pool, for the designer to start from when it makes the smaller
/// start. The table covers every draw inside the pool, so it covers any universe of the pool too,
/// and the designed wheel is never larger. Reads through a connection of its own, so that a worker
/// thread may run it. Throws Failure when the wheel table cannot be read.
void addWheelTableStart(const QString& wheelDatabase, filtration::WheelDesignParams& params);

/// Designs the wheel, starting from the pool's wheel table where one serves (addWheelTableStart),
/// and writes its tickets to `target`, a result file of either kind, which is replaced only when the
/// whole wheel is written. A design stopped before its first wheel writes nothing. Runs on any
/// thread. Throws Failure for params that checkWheelDesign refuses, Failure when the
/// wheel table cannot be read, Failure when the file cannot be written.
filtration::WheelDesignResult designWheelInto(filtration::WheelDesignParams params,
                                              const QString& wheelDatabase, const QString& target);

} // namespace kw::workspace
