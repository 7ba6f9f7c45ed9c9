/*
 * Hands one date-bounded read to the game's draw store, with attempt carrying a thrown Failure
 * into the returned Expected.
 */
#include "workspace/operations/storeddraws.h"

#include "data/drawstore.h"
#include "workspace/workspace.h"

namespace kw::workspace {

Expected<DrawList> drawsAfter(Workspace& workspace, const Game& game, const std::string& date)
{
    return attempt(
        [&] { return data::DrawStore(workspace.database(), game).newerThan(QString::fromStdString(date)); });
}

} // namespace kw::workspace
