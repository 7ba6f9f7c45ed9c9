#pragma once

#include "core/filtration/coverage/coveragetable.h"
#include "core/model/expected.h"
#include "workspace/filtration/resultfile.h"
#include "workspace/filtration/task.h"
#include "workspace/filtration/universe.h"

#include <QString>
#include <cstdint>
#include <string_view>

namespace kw::workspace {

class Workspace;

/// Wheel Coverage: what the tickets of a result guarantee on the draws of a universe, and
/// optionally which draws of it they leave uncovered. The universe's game gives the shape of the draws
/// and the tickets: for a game of k main numbers the draws of k numbers inside the pool are measured,
/// the tickets' main numbers counting.
struct CoverageRequest {
    UniverseRequest universe;
    ResultFile tickets = ResultFile::shown(); ///< tickets of any game of the universe's shape
    /// Where the draws that no ticket matches in `match` (3..k) numbers are written, their main numbers
    /// only: a result file of either kind; empty for none.
    QString uncoveredFile;
    int match = 3;
};

/// What a set of tickets guarantees on the draws of a universe.
struct CoverageMeasure {
    filtration::CoverageTable table; ///< over the universe: `draws` is its size
    std::uint64_t uncovered = 0;     ///< the draws written to the uncovered file
};

/// The coverage, checked: a pool of fewer than k numbers (six, for five) is refused first, then a universe
/// that cannot be set up (see drawUniverse). Over every draw inside the pool the tickets are counted as the
/// plain coverage always counts them; a narrowed universe (keys or filter options), or one whose uncovered
/// draws are written, is marked draw by draw. The uncovered draws go to their file in lexicographic order; it
/// is replaced only when it is whole.
Expected<Task<CoverageMeasure>> prepareCoverage(Workspace& workspace, CoverageRequest request);

} // namespace kw::workspace
