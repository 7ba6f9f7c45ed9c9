#include "workspace/filtration/coverage.h"

#include "core/filtration/coverage/resultcoverage.h"
#include "core/filtration/design/universecoverage.h"
#include "workspace/filtration/resultrecords.h"
#include "workspace/filtration/resulttarget.h"

#include <memory>

namespace kw::workspace {

Expected<Task<CoverageMeasure>> prepareCoverage(Workspace& workspace, CoverageRequest request)
{
    return attempt([&] {
        filtration::checkCoveragePool(request.universe.pool).value();
        const filtration::DrawUniverse universe = drawUniverse(workspace, request.universe).value();
        // A text file's records go to the temporary folder, whatever the run writes.
        auto tickets = std::make_shared<ResultRecords>(workspace, request.tickets, kMaxBallCount);
        std::shared_ptr<ResultTarget> uncovered;
        if (!request.uncoveredFile.isEmpty()) {
            uncovered = std::make_shared<ResultTarget>(workspace, ResultFile::named(request.uncoveredFile));
        }
        const bool narrowed = !universe.keys.empty() || universe.filter.has_value();
        const int match = request.match;
        return Task<CoverageMeasure>(
            [universe, tickets, uncovered, narrowed, match](const filtration::ProgressCallback& progress) {
                CoverageMeasure measure;
                if (narrowed || uncovered) {
                    filtration::UniverseCoverage coverage(universe);
                    filtration::markResult(coverage, tickets->path());
                    measure.table = coverage.count();
                    if (uncovered) {
                        ResultWriter writer(*uncovered);
                        measure.uncovered = coverage.forEachUncovered(
                            match, [&writer](const Combination& draw) { writer.write(draw); });
                        writer.commit();
                    }
                }
                if (!narrowed) {
                    measure.table = filtration::measureCoverage({universe.pool, tickets->path()}, progress);
                }
                return measure;
            });
    });
}

} // namespace kw::workspace
