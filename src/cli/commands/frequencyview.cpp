#include "cli/commands/frequencyview.h"

#include "cli/commandcontext.h"
#include "core/views/frequency/frequencyview.h"

namespace kw::cli {

views::ViewTable buildFrequencyGrid(CommandContext& context, const ViewRequest& request)
{
    const DrawList draws =
        context.draws(request.game, request.from, request.to, data::DrawOrder::NewestFirst);
    return views::buildFrequencyView(draws, {request.viewCode, request.game.ballCount, request.order});
}

} // namespace kw::cli
