#include "workspace/filtration/filterrun.h"

#include "workspace/filtration/resultrecords.h"
#include "workspace/filtration/resulttarget.h"
#include "workspace/workspace.h"

#include <memory>

namespace kw::workspace {

std::vector<Combination> pastDrawsFor(Workspace& workspace, const Game& game,
                                      const filtration::FilterSettings& settings)
{
    std::vector<Combination> past;
    if (const int needed = settings.pastDrawsNeeded(); needed > 0) {
        for (const Draw& draw : workspace.latestDraws(game, needed)) {
            past.push_back(sixNumbers(draw));
        }
    }
    return past;
}

Expected<Task<filtration::FilterResult>> prepareFilter(Workspace& workspace, FilterRequest request)
{
    return attempt([&] {
        filtration::FilterParams params;
        params.settings = filtration::filterSettingsOf(request.options).value();
        params.ballCount = request.game.ballCount;
        params.pastDraws = pastDrawsFor(workspace, request.game, params.settings);
        auto input = std::make_shared<ResultRecords>(workspace, request.input, params.ballCount,
                                                     request.target.name());
        params.input = input->path();
        params.inputBallCount = input->ballCount();
        auto target = std::make_shared<ResultTarget>(workspace, request.target);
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
        params.last = request.last;
        params.newestFirst =
            workspace.latestDraws(request.game, params.last + params.settings.pastDrawsNeeded());
        return Task<filtration::BacktestResult>([params](const filtration::ProgressCallback& progress) {
            return filtration::backtest(params, progress);
        });
    });
}

} // namespace kw::workspace
