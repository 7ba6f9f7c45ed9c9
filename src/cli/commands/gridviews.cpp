#include "cli/commands/gridviews.h"

#include "cli/commandcontext.h"
#include "core/output/gridtext.h"
#include "core/views/advanced/advancedview.h"
#include "core/views/base/baseview.h"

namespace kw::cli {

namespace {

DrawList drawsOf(CommandContext& context, const ViewRequest& request, data::DrawOrder order)
{
    // Dates compare as text, so these bounds take in every stored date.
    const QString from = request.from.isEmpty() ? QStringLiteral("0000-00-00") : request.from;
    const QString to = request.to.isEmpty() ? QStringLiteral("9999-99-99") : request.to;
    return context.drawStore(request.game).range(from, to, order);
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
