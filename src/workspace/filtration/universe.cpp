#include "workspace/filtration/universe.h"

#include "workspace/filtration/filterrun.h"
#include "workspace/workspace.h"

namespace kw::workspace {

Expected<filtration::DrawUniverse> drawUniverse(Workspace& workspace, const UniverseRequest& request)
{
    return attempt([&] {
        filtration::DrawUniverse universe;
        universe.pool = request.pool;
        universe.keys = request.keys;
        if (request.filter) {
            filtration::UniverseFilter filter;
            filter.settings = filtration::filterSettingsOf(*request.filter).value();
            filter.ballCount = request.game.ballCount;
            universe.filter = std::move(filter);
        }
        filtration::checkDrawUniverse(universe).value();
        if (universe.filter) {
            for (const Draw& draw : pastDrawsFor(workspace, request.game, universe.filter->settings)) {
                universe.filter->pastDraws.push_back(sixNumbers(draw));
            }
        }
        return universe;
    });
}

} // namespace kw::workspace
