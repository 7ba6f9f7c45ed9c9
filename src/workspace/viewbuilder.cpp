#include "workspace/viewbuilder.h"

#include "core/model/failure.h"
#include "core/views/advanced/advancedview.h"
#include "core/views/base/baseview.h"
#include "core/views/frequency/frequencyview.h"
#include "core/views/pairs/pairview.h"
#include "core/views/statistical/statisticalview.h"
#include "core/views/trendline/trendlineview.h"
#include "core/views/viewcodes.h"
#include "workspace/workspace.h"

#include <stdexcept>

namespace kw::workspace {

namespace {

views::ViewFamily familyOf(int viewCode)
{
    const auto view = views::viewFor(viewCode);
    if (!view) {
        throw Failure("view code " + std::to_string(viewCode) + " names no view");
    }
    return view->family;
}

} // namespace

DrawList viewDraws(Workspace& workspace, const ViewRequest& request)
{
    const views::ViewFamily family = familyOf(request.viewCode);
    if (request.game.shortName.empty()) {
        return {};
    }
    switch (family) {
    case views::ViewFamily::Trendline:
        return workspace.latestDraws(request.game, views::kTrendlineDrawLimit);
    case views::ViewFamily::Advanced:
        return workspace.draws(request.game, request.from, request.to, data::DrawOrder::OldestFirst);
    case views::ViewFamily::Base:
    case views::ViewFamily::Statistical:
    case views::ViewFamily::Frequency:
        break;
    }
    return workspace.draws(request.game, request.from, request.to, data::DrawOrder::NewestFirst);
}

BuiltView buildViewOf(const ViewRequest& request, const DrawList& draws)
{
    const Game& game = request.game;
    switch (familyOf(request.viewCode)) {
    case views::ViewFamily::Base:
        return views::buildBaseView(draws, {request.viewCode, game.ballCount, request.interval});
    case views::ViewFamily::Advanced:
        return views::buildAdvancedView(draws, {request.viewCode, game.ballCount});
    case views::ViewFamily::Frequency:
        if (views::isPairViewCode(request.viewCode)) {
            // The window on no database has no numbers to pair.
            if (game.shortName.empty()) {
                return views::pairViewTable({});
            }
            return views::buildPairView(
                draws, {request.viewCode, game.ballCount, request.companionOf, request.frequencyOrder});
        }
        return views::buildFrequencyView(draws, {request.viewCode, game.ballCount, request.frequencyOrder});
    case views::ViewFamily::Statistical:
        return views::buildStatisticalView(draws, {request.viewCode, game.ballCount, game.displayName,
                                                   request.from.toStdString(), request.to.toStdString()});
    case views::ViewFamily::Trendline:
        return views::buildTrendlineView(
            draws, {request.viewCode, game.ballCount, game.displayName, request.pageSize, request.lines});
    }
    throw Failure("view code " + std::to_string(request.viewCode) + " names no view");
}

std::vector<views::PairRow> buildPairTable(Workspace& workspace, const PairTableRequest& request)
{
    const DrawList draws =
        request.game.shortName.empty()
            ? DrawList()
            : workspace.draws(request.game, request.from, request.to, data::DrawOrder::NewestFirst);
    return views::tallyPairs(draws, {request.game.ballCount, request.size, request.with});
}

BuiltView buildView(Workspace& workspace, ViewRequest request)
{
    if (familyOf(request.viewCode) == views::ViewFamily::Statistical && !request.game.shortName.empty() &&
        (request.from.isEmpty() || request.to.isEmpty())) {
        const auto dates = workspace.drawStore(request.game).datesNewestFirst();
        if (!dates.empty()) {
            if (request.from.isEmpty())
                request.from = QString::fromStdString(dates.back());
            if (request.to.isEmpty())
                request.to = QString::fromStdString(dates.front());
        }
    }
    return buildViewOf(request, viewDraws(workspace, request));
}

} // namespace kw::workspace
