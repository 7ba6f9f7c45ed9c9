#include "workspace/operations/drawcoverage.h"

#include "core/filtration/design/universecoverage.h"
#include "workspace/operations/resultwriter.h"

namespace kw::workspace {

DrawCoverage measureDrawCoverage(const filtration::DrawUniverse& universe,
                                 const std::filesystem::path& combinations, int match,
                                 const QString& uncoveredFile)
{
    filtration::UniverseCoverage coverage(universe);
    filtration::markResult(coverage, combinations);
    DrawCoverage measured;
    measured.table = coverage.count();
    if (!uncoveredFile.isEmpty()) {
        ResultWriter writer(uncoveredFile);
        measured.uncovered =
            coverage.forEachUncovered(match, [&writer](const Combination& draw) { writer.write(draw); });
        writer.commit();
    }
    return measured;
}

} // namespace kw::workspace
