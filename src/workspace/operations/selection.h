#pragma once

#include "core/filtration/progress.h"
#include "core/filtration/selection/generation.h"
#include "core/model/failure.h"

#include <QString>

namespace kw::workspace {

/// Select >>: writes the selection's combinations to params.target. For a wheel, the wheel table of
/// the pool's size and this type is read first from the wheel database, through a connection of its
/// own, so that a worker thread may run it. Throws Failure when the wheel table cannot be read.
filtration::GenerationResult selectCombinations(filtration::GenerationParams params,
                                                const QString& wheelDatabase, const QString& wheelSuffix,
                                                const filtration::ProgressCallback& progress = {});

} // namespace kw::workspace
