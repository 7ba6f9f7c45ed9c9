#include "workspace/operations/statistics.h"

#include "core/odds/drawshape.h"
#include "workspace/workspace.h"

namespace kw::workspace {

namespace {

/// "from 2024-01-01 to 2024-06-30", "from 2024-01-01 on", "up to 2024-06-30" or nothing.
std::string rangeText(const QString& from, const QString& to)
{
    if (!from.isEmpty() && !to.isEmpty()) {
        return " from " + from.toStdString() + " to " + to.toStdString();
    }
    if (!from.isEmpty()) {
        return " from " + from.toStdString() + " on";
    }
    return to.isEmpty() ? std::string() : " up to " + to.toStdString();
}

} // namespace

Expected<statistics::NumberStatistics> drumStatistics(Workspace& workspace,
                                                      const DrumStatisticsRequest& request)
{
    return attempt([&] {
        const Game& game = request.game;
        // No game's shape has a second drum yet (odds::shapeOf), nor do its draws hold one: a game
        // with one brings the counts of its second drum here, with s and M for k and N.
        if (request.drum == Drum::Second) {
            throw Failure(game.shortName + " has no second drum: all its numbers come from one drum");
        }
        const odds::DrawShape shape = odds::shapeOf(game);
        const DrawList draws = workspace.draws(game, request.from, request.to, data::DrawOrder::OldestFirst);
        if (draws.empty()) {
            throw Failure(game.shortName + " has no draws" + rangeText(request.from, request.to) +
                          " to count its numbers over");
        }
        return statistics::numberStatistics(statistics::mainNumberCounts(draws, shape.ballCount),
                                            static_cast<int>(draws.size()), shape.mainCount);
    });
}

} // namespace kw::workspace
