#include "cli/commands/gridviews.h"

#include "cli/commandcontext.h"
#include "core/output/gridtext.h"
#include "core/views/advanced/advancedview.h"
#include "core/views/base/baseview.h"

namespace kw::cli {

namespace {

DrawList drawsOf(CommandContext& context, const ViewRequest& request, data::DrawOrder order)
{
    return context.draws(request.game, request.from, request.to, order);
}

QByteArray bytesOf(const std::string& text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

QByteArray renderBaseView(CommandContext& context, const ViewRequest& request)
{
    const DrawList draws = drawsOf(context, request, data::DrawOrder::NewestFirst);
    return bytesOf(output::gridText(
        views::buildBaseView(draws, {request.viewCode, request.game.ballCount, request.interval})));
}

QByteArray renderAdvancedView(CommandContext& context, const ViewRequest& request)
{
    const DrawList draws = drawsOf(context, request, data::DrawOrder::OldestFirst);
    return bytesOf(
        output::gridText(views::buildAdvancedView(draws, {request.viewCode, request.game.ballCount})));
}

} // namespace kw::cli
