/*
 * Counts how often a drum's numbers came up over a range of draws and hands the counts to
 * statistics::numberStatistics. Requests that leave nothing to count are refused first, with a
 * message naming the game.
 */
#include "workspace/operations/statistics.h"

#include "core/statistics/numberstatistics.h"
#include "workspace/workspace.h"

namespace kw::workspace {

namespace {

/// "from 2024-01-01 to 2024-06-30", "from 2024-01-01 on", "up to 2024-06-30" or nothing.
std::string rangeText(const QString& from, const QString& to)
{
    // The text brings its own leading space, so an open range adds nothing to the sentence: "has
    // no draws from 2024-01-01 on to count" or plainly "has no draws to count".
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
        const GameShape shape = game.shape();
        const bool second = request.drum == Drum::Second;
        if (second && !shape.hasSecondDrum()) {
            throw Failure(game.shortName + " has no second drum: all its numbers come from one drum");
        }
        const DrawList draws = workspace.draws(game, request.from, request.to, data::DrawOrder::OldestFirst);
        // Stops here so that the figures are not worked out over zero draws.
        if (draws.empty()) {
            throw Failure(game.shortName + " has no draws" + rangeText(request.from, request.to) +
                          " to count its numbers over");
        }
        // The counts and the size of a pick must come from the same drum, as both go into one
        // calculation.
        const Pick drum = second ? shape.second() : shape.main();
        return statistics::numberStatistics(second ? statistics::secondNumberCounts(draws, drum.ballCount)
                                                   : statistics::mainNumberCounts(draws, drum.ballCount),
                                            static_cast<int>(draws.size()), drum.count);
    });
}

} // namespace kw::workspace
