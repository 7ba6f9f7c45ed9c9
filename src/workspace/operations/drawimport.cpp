#include "workspace/operations/drawimport.h"

#include "core/maintenance/drawcsv.h"
#include "data/drawstore.h"
#include "workspace/workspace.h"

namespace kw::workspace {

Expected<Expected<maintenance::ImportCount>> importDrawHistory(Workspace& workspace, const Game& game,
                                                               std::string_view text)
{
    const Expected<DrawList> draws = maintenance::readDrawCsv(text, game.shape());
    if (!draws) {
        return Expected<maintenance::ImportCount>(draws.failure());
    }
    return attempt([&] {
        return Expected<maintenance::ImportCount>(
            data::DrawStore(workspace.database(), game).importDraws(*draws));
    });
}

} // namespace kw::workspace
