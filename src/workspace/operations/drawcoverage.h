#pragma once

#include "core/filtration/coverage/coveragetable.h"
#include "core/filtration/design/drawuniverse.h"

#include <QString>
#include <cstdint>
#include <filesystem>

namespace kw::workspace {

/// What a set of tickets guarantees on the draws of a universe, and the draws it leaves uncovered.
struct DrawCoverage {
    filtration::CoverageTable table; ///< over the universe: `draws` is its size
    std::uint64_t uncovered = 0;     ///< the draws written to the file, when one was asked for
};

/// Marks the tickets of a combination file (records of any numbers of 1..60) against the universe.
/// With `uncoveredFile`, also writes the draws of the universe that no ticket matches in `match`
/// (3..6) numbers to that result file of either kind, in lexicographic order; the file is replaced
/// only when it is whole. Runs on any thread. Throws Failure (RecordFileError for a
/// damaged combination file) and Failure for a universe checkDrawUniverse refuses.
DrawCoverage measureDrawCoverage(const filtration::DrawUniverse& universe,
                                 const std::filesystem::path& combinations, int match = 3,
                                 const QString& uncoveredFile = {});

} // namespace kw::workspace
