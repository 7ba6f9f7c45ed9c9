#include "workspace/operations/drawstatus.h"

#include "workspace/workspace.h"

namespace kw::workspace {

Expected<std::vector<maintenance::DamagedDraw>> damagedDraws(Workspace& workspace, const Game& game)
{
    return attempt([&] { return workspace.drawStore(game).damagedDraws(); });
}

Expected<QString> newestDrawDate(Workspace& workspace, const Game& game)
{
    return attempt([&] { return workspace.drawStore(game).newestDate(); });
}

} // namespace kw::workspace
