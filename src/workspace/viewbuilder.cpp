#include "workspace/viewbuilder.h"

#include "core/views/advanced/advancedview.h"
#include "core/views/base/baseview.h"
#include "core/views/frequency/frequencyview.h"
#include "core/views/pairs/pairview.h"
#include "core/views/statistical/statisticalview.h"
#include "core/views/trendline/trendlineview.h"
#include "data/drawstore.h"
#include "workspace/workspace.h"

namespace kw::workspace {

namespace {

DrawList readViewDraws(Workspace& workspace, const ViewRequest& request)
{
    if (request.game.shortName.empty()) {
        return {};
    }
    switch (views::familyOf(request.view)) {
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

BuiltView buildFromDraws(const ViewRequest& request, const DrawList& draws)
{
    const Game& game = request.game;
    const GameShape shape = game.shape();
    switch (views::familyOf(request.view)) {
    case views::ViewFamily::Base:
        return views::buildBaseView(draws, {request.view, shape, request.interval});
    case views::ViewFamily::Advanced:
        return views::buildAdvancedView(draws, {request.view, shape});
    case views::ViewFamily::Frequency:
        if (views::isPairView(request.view)) {
            // The window on no database has no numbers to pair.
            if (game.shortName.empty()) {
                return views::pairViewTable({});
            }
            return views::buildPairView(draws,
                                        {request.view, shape, request.companionOf, request.frequencyOrder});
        }
        return views::buildFrequencyView(draws, {request.view, shape, request.frequencyOrder});
    case views::ViewFamily::Statistical:
        return views::buildStatisticalView(draws, {request.view, shape.main(), game.displayName,
                                                   request.from.toStdString(), request.to.toStdString()});
    case views::ViewFamily::Trendline:
        break;
    }
    return views::buildTrendlineView(
        draws, {request.view, shape.main(), game.displayName, request.pageSize, request.lines});
}

} // namespace

Expected<DrawList> viewDraws(Workspace& workspace, const ViewRequest& request)
{
    return attempt([&] { return readViewDraws(workspace, request); });
}

Expected<BuiltView> buildViewOf(const ViewRequest& request, const DrawList& draws)
{
    return attempt([&] { return buildFromDraws(request, draws); });
}

Expected<BuiltView> buildView(Workspace& workspace, ViewRequest request)
{
    return attempt([&] {
        if (views::familyOf(request.view) == views::ViewFamily::Statistical &&
            !request.game.shortName.empty() && (request.from.isEmpty() || request.to.isEmpty())) {
            const auto dates = data::DrawStore(workspace.database(), request.game).datesNewestFirst();
            if (!dates.empty()) {
                if (request.from.isEmpty())
                    request.from = QString::fromStdString(dates.back());
                if (request.to.isEmpty())
                    request.to = QString::fromStdString(dates.front());
            }
        }
        return buildFromDraws(request, readViewDraws(workspace, request));
    });
}

Expected<std::vector<views::PairRow>> buildPairTable(Workspace& workspace, const PairTableRequest& request)
{
    return attempt([&] {
        const DrawList draws =
            request.game.shortName.empty()
                ? DrawList()
                : workspace.draws(request.game, request.from, request.to, data::DrawOrder::NewestFirst);
        const GameShape shape = request.game.shape();
        const bool second = request.drum == views::Drum::Second;
        if (second) {
            views::requireView(shape, views::ViewCode::SecondDrumPairs);
        }
        return views::tallyPairs(
            draws, {second ? shape.second() : shape.main(), request.size, request.with, request.drum});
    });
}

} // namespace kw::workspace
