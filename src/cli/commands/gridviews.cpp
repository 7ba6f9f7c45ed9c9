#include "cli/commands/gridviews.h"

#include "cli/commandcontext.h"
#include "core/views/advanced/advancedview.h"
#include "core/views/base/baseview.h"

namespace kw::cli {

namespace {

DrawList drawsOf(CommandContext& context, const ViewRequest& request, data::DrawOrder order)
{
    return context.draws(request.game, request.from, request.to, order);
}

} // namespace

views::ViewTable buildBaseGrid(CommandContext& context, const ViewRequest& request)
{
    const DrawList draws = drawsOf(context, request, data::DrawOrder::NewestFirst);
    return views::buildBaseView(draws, {request.viewCode, request.game.ballCount, request.interval});
}

views::ViewTable buildAdvancedGrid(CommandContext& context, const ViewRequest& request)
{
    const DrawList draws = drawsOf(context, request, data::DrawOrder::OldestFirst);
    return views::buildAdvancedView(draws, {request.viewCode, request.game.ballCount});
}

} // namespace kw::cli
