#pragma once

#include "core/model/expected.h"
#include "core/model/game.h"
#include "core/statistics/numberstatistics.h"

#include <QString>

namespace kw::workspace {

class Workspace;

/// Which drum of a game the figures are of: the main numbers, or the second drum's.
enum class Drum { Main, Second };

/// The figures of a drum's numbers over a range of a game's draws.
struct DrumStatisticsRequest {
    Game game;
    QString from; ///< yyyy-mm-dd; empty leaves that end of the range open
    QString to;
    Drum drum = Drum::Main;
};

/// How far each number's count over the game's draws dated from..to lies from what chance gives, and
/// how likely that is; and the chi-square of all the counts. Fails for a range without draws, for the
/// second drum of a game that has none, and when the database cannot read the draws.
Expected<statistics::NumberStatistics> drumStatistics(Workspace& workspace,
                                                      const DrumStatisticsRequest& request);

} // namespace kw::workspace
