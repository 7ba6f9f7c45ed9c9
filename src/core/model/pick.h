#pragma once

#include "core/model/inlinelist.h"

#include <cstdint>

namespace kw {

/// The fewest and the most main numbers a game draws.
inline constexpr int kMinMainCount = 5;
inline constexpr int kMaxMainCount = 7;

/// The largest N of a game's numbers 1..N, and the largest M of a second drum's 1..M.
inline constexpr int kMaxDrumBallCount = 90;

/// k numbers drawn from 1..N: all that the metrics and the combination count tables of a game depend on.
struct Pick {
    int count = 6;     ///< k
    int ballCount = 0; ///< N

    constexpr Pick() = default;
    constexpr Pick(int numbers, int balls) : count(numbers), ballCount(balls) {}
    /// Six numbers of 1..N, what every game drew before games had shapes: a caller that knows only the
    /// ball count means a six-number game.
    constexpr Pick(int balls) : ballCount(balls) {}

    friend constexpr bool operator==(const Pick&, const Pick&) = default;
};

/// The smallest N for k main numbers: k + 1, so that a draw leaves some number out; six-number games
/// keep the 6 they have always been allowed.
constexpr int minBallCount(int mainCount)
{
    return mainCount == 6 ? 6 : mainCount + 1;
}

/// k = 5, 6 or 7 and N from minBallCount(k) to 90: a pick that a game can have.
constexpr bool isPlayable(Pick pick)
{
    return pick.count >= kMinMainCount && pick.count <= kMaxMainCount &&
           pick.ballCount >= minBallCount(pick.count) && pick.ballCount <= kMaxDrumBallCount;
}

/// The k main numbers of a draw or a ticket in ascending order, each 1..90 (at most seven).
using MainNumbers = InlineList<std::uint8_t, kMaxMainCount>;

} // namespace kw
