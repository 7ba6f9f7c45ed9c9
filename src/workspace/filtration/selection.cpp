/*
 * Turns a selection request into generation parameters, checks them, and returns a task that
 * generates the records and then commits the target. Paths, shapes and counts are settled before
 * the task is returned, so it no longer needs the request or the workspace. The task shares
 * ownership of the sampled records and the target, which keeps their scratch files in being for as
 * long as it may run.
 */
#include "workspace/filtration/selection.h"

#include "core/filtration/combinations/combinationimport.h"
#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/selection/generation.h"
#include "data/wheeldatabase.h"
#include "workspace/filtration/resultrecords.h"
#include "workspace/filtration/resulttarget.h"
#include "workspace/workspace.h"

#include <memory>
#include <numeric>

namespace kw::workspace {

Expected<Task<std::uint64_t>> prepareSelection(Workspace& workspace, SelectionRequest request)
{
    return attempt([&] {
        const GameShape shape = request.game.shape();
        filtration::GenerationParams params;
        params.mode = request.mode;
        params.ballCount = shape.ballCount;
        params.mainCount = shape.mainCount;
        params.pool = std::move(request.pool);
        params.golden = std::move(request.golden);
        params.drawCount = request.drawCount;
        if (shape.hasSecondDrum()) {
            params.second = {shape.secondCount, shape.secondBallCount, {}, request.secondMode};
            if (request.secondPool) {
                params.second.pool = std::move(*request.secondPool);
            } else {
                // No pool given means the whole drum: with a secondBallCount of 12 the pool
                // becomes 1, 2 ... 12.
                params.second.pool.resize(static_cast<std::size_t>(shape.secondBallCount));
                std::iota(params.second.pool.begin(), params.second.pool.end(), 1);
            }
        }
        const filtration::RecordLayout layout = params.layout();
        std::shared_ptr<ResultRecords> sampled;
        if (request.sampled) {
            // A named result is read whole first: a sample reads only some of its records.
            sampled =
                std::make_shared<ResultRecords>(workspace, *request.sampled, layout, request.target.name());
            params.inResults = true;
            params.currentResult = sampled->path();
            // The result on show is only counted, by its record size, while a named file is
            // checked against the layout as well.
            params.shownCount =
                request.sampled->isShown()
                    ? filtration::CombinationReader::recordCountOf(sampled->path(), layout.size())
                    : filtration::checkCombinationFile(sampled->path(), sampled->layout());
        }
        // Refusals come before the target is set up, so a refused request makes no data folder or
        // scratch file for it.
        filtration::checkSelection(params).value();
        // A wheel serves one ticket size: a type with a ticketSize of 6 is refused for a game of 5
        // main numbers.
        if (params.mode == filtration::SelectionMode::Wheel && request.wheel.ticketSize != shape.mainCount) {
            throw Failure(filtration::wheelGameMessage(request.wheel));
        }
        auto target = std::make_shared<ResultTarget>(workspace, request.target, layout);
        params.target = target->records();
        const QString wheelDatabase = workspace.paths().wheelDatabase();
        const QString wheelSuffix = QString::fromUtf8(request.wheel.suffix);
        return Task<std::uint64_t>([params, sampled, target, wheelDatabase,
                                    wheelSuffix](const filtration::ProgressCallback& progress) {
            // Captured values are const inside the task, so each run fills the wheel items into
            // its own copy.
            filtration::GenerationParams run = params;
            if (run.mode == filtration::SelectionMode::Wheel) {
                data::WheelDatabase wheels(wheelDatabase);
                run.wheelItems = wheels.wheelItems(static_cast<int>(run.pool.size()), wheelSuffix);
            }
            const std::uint64_t count = filtration::generateCombinations(run, progress);
            // Reached only when generation did not throw, so a text target is never written from a
            // partial run.
            target->commit();
            return count;
        });
    });
}

} // namespace kw::workspace
