/*
 * Chooses the record layout for a universe's tickets and builds the universe from a request, with
 * past draws added when there is a filter.
 */
#include "workspace/filtration/universe.h"

#include "workspace/filtration/filterrun.h"
#include "workspace/workspace.h"

namespace kw::workspace {

filtration::RecordLayout ticketLayoutOf(const Game& game)
{
    const GameShape shape = game.shape();
    // A 6 of 49 game without a second drum takes the common six-number layout, while a 5 of 50
    // game gets the layout of its own shape.
    if (shape.mainCount == 6 && !shape.hasSecondDrum() && shape.ballCount <= kMaxBallCount) {
        return filtration::RecordLayout::sixNumbers(0);
    }
    return filtration::RecordLayout::of(shape);
}

Expected<filtration::DrawUniverse> drawUniverse(Workspace& workspace, const UniverseRequest& request)
{
    return attempt([&] {
        filtration::DrawUniverse universe;
        universe.pool = request.pool;
        universe.keys = request.keys;
        universe.mainCount = request.game.mainCount;
        if (request.filter) {
            filtration::UniverseFilter filter;
            filter.settings = filtration::filterSettingsOf(*request.filter).value();
            filter.ballCount = request.game.ballCount;
            universe.filter = std::move(filter);
        }
        // Checked before past draws are fetched, so a refused universe costs no query.
        filtration::checkDrawUniverse(universe).value();
        if (universe.filter) {
            // The filter settings decide which past draws are needed, so they must be resolved
            // first.
            for (const Draw& draw : pastDrawsFor(workspace, request.game, universe.filter->settings)) {
                universe.filter->pastDraws.push_back(draw.numbers);
            }
        }
        return universe;
    });
}

} // namespace kw::workspace
