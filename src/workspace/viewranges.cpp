/*
 * Reads the game's stored dates newest first and passes them to fillRangeSelectors. An empty game
 * gives an empty list instead, without opening the database.
 */
#include "workspace/viewranges.h"

#include "data/drawstore.h"
#include "workspace/workspace.h"

namespace kw::workspace {

Expected<views::RangeSelectors> viewRanges(Workspace& workspace, const Game& game,
                                           views::RangeFillVariant occasion)
{
    return attempt([&] {
        const std::vector<std::string> dates =
            game.shortName.empty() ? std::vector<std::string>()
                                   : data::DrawStore(workspace.database(), game).datesNewestFirst();
        return views::fillRangeSelectors(dates, occasion);
    });
}

} // namespace kw::workspace
