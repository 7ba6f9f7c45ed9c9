#pragma once

#include "core/model/game.h"

namespace kw::tickets::testing {

/// A game of the catalogue as far as its tickets go: its short name and its shape.
inline Game gameOf(const char* shortName, const GameShape& shape)
{
    Game game;
    game.shortName = shortName;
    game.mainCount = shape.mainCount;
    game.ballCount = shape.ballCount;
    game.bonusCount = shape.bonusCount;
    game.secondCount = shape.secondCount;
    game.secondBallCount = shape.secondBallCount;
    return game;
}

} // namespace kw::tickets::testing
