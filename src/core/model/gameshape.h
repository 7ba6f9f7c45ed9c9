#pragma once

#include "core/model/pick.h"

#include <string>

namespace kw {

/// The most bonus numbers a game draws from its main drum after the main numbers.
inline constexpr int kMaxBonusCount = 3;
/// The most numbers a game draws from a second drum.
inline constexpr int kMaxSecondCount = 2;

/// What a game draws: k main numbers of 1..N, b bonus numbers from the same drum after them, and s
/// numbers of a second drum 1..M. The defaults are a six-number game without a second drum.
struct GameShape {
    int mainCount = 6;       ///< k, 5..7
    int ballCount = 0;       ///< N, minBallCount(k)..90
    int bonusCount = 0;      ///< b, 0..3
    int secondCount = 0;     ///< s, 0..2
    int secondBallCount = 0; ///< M, s + 1..90; 0 without a second drum

    constexpr Pick main() const { return {mainCount, ballCount}; }
    constexpr Pick second() const { return {secondCount, secondBallCount}; }
    constexpr bool hasSecondDrum() const { return secondCount > 0; }

    /// Six main numbers of at most 60, at most two bonus numbers and no second drum: the pick-six shape
    /// that every game had before, whose every output stays as it has always been.
    constexpr bool isPickSix() const
    {
        return mainCount == 6 && ballCount <= 60 && bonusCount <= 2 && secondCount == 0;
    }

    friend constexpr bool operator==(const GameShape&, const GameShape&) = default;
};

/// "5/69 + 1/26", "7/50 + 1 bonus", "6/90 + 1 bonus + 1/90": the shape in short, for messages and lists.
std::string shortShapeText(const GameShape& shape);

/// Throws a Failure naming the first fault of a shape that no game can have, in the catalogue's words:
/// "its BallCount 99 is outside 6..90", "its BounCount 4 is outside 0..3", ...
void requirePossible(const GameShape& shape);

} // namespace kw
