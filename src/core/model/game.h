#pragma once

#include "core/model/gameshape.h"

#include <string>

namespace kw {

/// One row of the game catalogue. A row that says nothing of its shape beyond `BallCount` and
/// `BounCount` is a six-number game without a second drum.
struct Game {
    int id = 0;
    std::string shortName;   ///< unique code, also the name of the game's draw table
    std::string displayName; ///< `CPName`: the name shown, unique
    int ballCount = 0;       ///< N: main numbers run 1..N
    int bonusCount = 0;      ///< b: bonus numbers drawn from the same drum after the main numbers
    std::string country;
    std::string check;       ///< "OK" marks the games offered in the Lottery Set list
    int mainCount = 6;       ///< k: main numbers per draw
    int secondCount = 0;     ///< s: numbers drawn from a second drum; 0 when there is none
    int secondBallCount = 0; ///< M: the second drum's numbers run 1..M; 0 when there is none

    GameShape shape() const { return {mainCount, ballCount, bonusCount, secondCount, secondBallCount}; }
};

} // namespace kw
