#pragma once

#include "core/model/combination.h"

#include <string>
#include <vector>

namespace kw {

/// One row of a game's draw table. Only the six main numbers take part in analyses;
/// the bonus numbers are stored for the games that have them and carried along.
struct Draw {
    std::string date; ///< "yyyy-mm-dd"; its text order is the date order
    Combination numbers{};
    int bonus1 = 0; ///< 0 when the game has no first bonus ball
    int bonus2 = 0; ///< 0 when the game has no second bonus ball
    int round = 1;  ///< 1, 2 ... for the draws held on one date, in the order they were drawn
};

using DrawList = std::vector<Draw>;

} // namespace kw
