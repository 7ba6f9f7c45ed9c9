/*
 * Answers two questions about a game's stored draws, each through a DrawStore made for the call,
 * with a thrown Failure turned into a failed result.
 */
#include "workspace/operations/drawstatus.h"

#include "data/drawstore.h"
#include "workspace/workspace.h"

namespace kw::workspace {

Expected<std::vector<maintenance::DamagedDraw>> damagedDraws(Workspace& workspace, const Game& game)
{
    return attempt([&] { return data::DrawStore(workspace.database(), game).damagedDraws(); });
}

Expected<QString> newestDrawDate(Workspace& workspace, const Game& game)
{
    return attempt([&] { return data::DrawStore(workspace.database(), game).newestDate(); });
}

} // namespace kw::workspace
