#include "workspace/filtration/coverage.h"

#include "core/filtration/coverage/resultcoverage.h"
#include "core/filtration/design/universecoverage.h"
#include "workspace/filtration/resultrecords.h"
#include "workspace/filtration/resulttarget.h"

#include <memory>

namespace kw::workspace {

namespace {

/// The plain coverage of a game of another shape than six main numbers without a second drum: every
/// draw of its k main numbers inside the pool, the tickets' main numbers counting.
Task<CoverageMeasure> plainCoverage(Workspace& workspace, const CoverageRequest& request)
{
    const UniverseRequest& universe = request.universe;
    if (!universe.keys.empty() || universe.filter || !request.uncoveredFile.isEmpty()) {
        throw Failure(std::string(kSixNumberCoverageMessage));
    }
    const GameShape shape = universe.game.shape();
    filtration::checkCoveragePool(universe.pool, shape.mainCount).value();
    const filtration::RecordLayout layout = filtration::RecordLayout::of(shape).ofAnyGame();
    auto tickets = std::make_shared<ResultRecords>(workspace, request.tickets, layout);
    const std::vector<int> pool = universe.pool;
    return Task<CoverageMeasure>([pool, tickets](const filtration::ProgressCallback& progress) {
        CoverageMeasure measure;
        measure.table = filtration::measureCoverage({pool, tickets->path(), tickets->layout()}, progress);
        return measure;
    });
}

} // namespace

Expected<Task<CoverageMeasure>> prepareCoverage(Workspace& workspace, CoverageRequest request)
{
    return attempt([&] {
        if (const GameShape shape = request.universe.game.shape();
            shape.mainCount != 6 || shape.hasSecondDrum()) {
            return plainCoverage(workspace, request);
        }
        filtration::checkCoveragePool(request.universe.pool).value();
        const filtration::DrawUniverse universe = drawUniverse(workspace, request.universe).value();
        // A text file's records go to the temporary folder, whatever the run writes.
        auto tickets = std::make_shared<ResultRecords>(workspace, request.tickets,
                                                       filtration::RecordLayout::sixNumbers(0));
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
