#pragma once

#include "core/model/game.h"
#include "core/odds/widenumbers.h"

#include <string>

namespace kw::odds {

/// What one draw of a game takes: k main numbers of 1..N, then b bonus numbers from the N - k left
/// (their order plays no part in a prize), and s numbers of a second drum 1..M.
struct DrawShape {
    int mainCount = 6;       ///< k
    int ballCount = 0;       ///< N
    int bonusCount = 0;      ///< b
    int secondCount = 0;     ///< s
    int secondBallCount = 0; ///< M; 0 without a second drum

    /// C(N, k): the main numbers alone.
    DrawCount mainDraws() const;
    /// C(N - k, b) x C(M, s): what may come with one main draw.
    DrawCount drawsPerMainDraw() const;
    /// Every equally likely draw: mainDraws() x drawsPerMainDraw().
    DrawCount allDraws() const;
};

/// The game's shape as the odds count it.
DrawShape shapeOf(const Game& game);

/// The shape as the game's: the same five numbers.
GameShape gameShapeOf(const DrawShape& shape);

/// "6 of 49 with 1 bonus number", "5 of 69 and 1 of 26": the shape in words, for messages.
std::string shapeText(const DrawShape& shape);

/// Throws Failure unless the shape can be counted: 1 <= k <= 7, k < N <= 127, 0 <= b <= N - k and,
/// with a second drum, 1 <= s <= M <= 127.
void requireCountableShape(const DrawShape& shape);

} // namespace kw::odds
