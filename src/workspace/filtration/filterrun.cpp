#include "workspace/filtration/filterrun.h"

#include "workspace/filtration/resultrecords.h"
#include "workspace/filtration/resulttarget.h"
#include "workspace/workspace.h"

#include <memory>

namespace kw::workspace {

DrawList pastDrawsFor(Workspace& workspace, const Game& game, const filtration::FilterSettings& settings)
{
    const int needed = settings.pastDrawsNeeded();
    return needed > 0 ? workspace.latestDraws(game, needed) : DrawList();
}

Expected<Task<filtration::FilterResult>> prepareFilter(Workspace& workspace, FilterRequest request)
{
    return attempt([&] {
        const GameShape shape = request.game.shape();
        filtration::FilterParams params;
        params.settings = filtration::filterSettingsOf(request.options).value();
        params.ballCount = shape.ballCount;
        params.mainCount = shape.mainCount;
        params.second = shape.second();
        for (const Draw& draw : pastDrawsFor(workspace, request.game, params.settings)) {
            params.pastDraws.push_back(draw.numbers);
        }
        const filtration::RecordLayout layout = params.layout();
        auto input = std::make_shared<ResultRecords>(workspace, request.input, layout, request.target.name());
        params.input = input->path();
        params.inputLayout = input->layout();
        auto target = std::make_shared<ResultTarget>(workspace, request.target, layout);
        params.target = target->records();
        return Task<filtration::FilterResult>(
            [params, input, target](const filtration::ProgressCallback& progress) {
                const filtration::FilterResult result = filtration::filterCombinations(params, progress);
                target->commit();
                return result;
            });
    });
}

Expected<Task<filtration::BacktestResult>> prepareBacktest(Workspace& workspace, BacktestRequest request)
{
    return attempt([&] {
        filtration::BacktestParams params;
        params.settings = filtration::filterSettingsOf(request.options).value();
        params.ballCount = request.game.ballCount;
        params.mainCount = request.game.mainCount;
        params.last = request.last;
        params.newestFirst =
            workspace.latestDraws(request.game, params.last + params.settings.pastDrawsNeeded());
        return Task<filtration::BacktestResult>([params](const filtration::ProgressCallback& progress) {
            return filtration::backtest(params, progress);
        });
    });
}

} // namespace kw::workspace
