#include "cli/commands/frequencyview.h"

#include "cli/commandcontext.h"
#include "core/output/gridtext.h"
#include "core/views/frequency/frequencyview.h"

namespace kw::cli {

QByteArray renderFrequencyView(CommandContext& context, const ViewRequest& request)
{
    const DrawList draws =
        context.draws(request.game, request.from, request.to, data::DrawOrder::NewestFirst);
    return QByteArray::fromStdString(output::gridText(
        views::buildFrequencyView(draws, {request.viewCode, request.game.ballCount, request.order})));
}

} // namespace kw::cli
