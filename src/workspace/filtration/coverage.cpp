#include "workspace/filtration/coverage.h"

#include "core/filtration/combinations/record.h"
#include "core/filtration/coverage/resultcoverage.h"
#include "core/filtration/design/universecoverage.h"
#include "workspace/filtration/resultrecords.h"
#include "workspace/filtration/resulttarget.h"

#include <memory>

namespace kw::workspace {

Expected<Task<CoverageMeasure>> prepareCoverage(Workspace& workspace, CoverageRequest request)
{
    return attempt([&] {
        filtration::checkCoveragePool(request.universe.pool, request.universe.game.mainCount).value();
        const filtration::DrawUniverse universe = drawUniverse(workspace, request.universe).value();
        const filtration::RecordLayout layout = ticketLayoutOf(request.universe.game);
        // A text file's records go to the temporary folder, whatever the run writes.
        auto tickets = std::make_shared<ResultRecords>(workspace, request.tickets, layout.ofAnyGame());
        std::shared_ptr<ResultTarget> uncovered;
        if (!request.uncoveredFile.isEmpty()) {
            // Draws of the main numbers only: no ticket's second drum is asked about.
            const filtration::RecordLayout draws{layout.mainCount, layout.mainLargest, 0, 0};
            uncovered =
                std::make_shared<ResultTarget>(workspace, ResultFile::named(request.uncoveredFile), draws);
        }
        const bool narrowed = !universe.keys.empty() || universe.filter.has_value();
        const int match = request.match;
        return Task<CoverageMeasure>([universe, tickets, uncovered, narrowed,
                                      match](const filtration::ProgressCallback& progress) {
            CoverageMeasure measure;
            if (narrowed || uncovered) {
                filtration::UniverseCoverage coverage(universe);
                filtration::markResult(coverage, tickets->path(), tickets->layout());
                measure.table = coverage.count();
                if (uncovered) {
                    ResultWriter writer(*uncovered);
                    measure.uncovered = coverage.forEachUncovered(match, [&writer](const MainNumbers& draw) {
                        writer.write(filtration::Record{draw, {}});
                    });
                    writer.commit();
                }
            }
            if (!narrowed) {
                measure.table = filtration::measureCoverage(
                    {universe.pool, tickets->path(), tickets->layout()}, progress);
            }
            return measure;
        });
    });
}

} // namespace kw::workspace
