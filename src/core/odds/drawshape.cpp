/*
 * Counts the draws of a game as products of binomial coefficients, carries the five numbers
 * between the game's shape and the odds' own, and words or refuses a shape. The counting methods
 * check nothing themselves, so requireCountableShape has to come first, as computeOdds calls it.
 */
#include "core/odds/drawshape.h"

#include "core/model/failure.h"

namespace kw::odds {

DrawCount DrawShape::mainDraws() const
{
    return choose(ballCount, mainCount);
}

DrawCount DrawShape::drawsPerMainDraw() const
{
    // 5 of 69 and 1 of 26 gives C(64, 0) x C(26, 1) = 26; without a second drum the second factor
    // is C(0, 0) = 1.
    return choose(ballCount - mainCount, bonusCount) * choose(secondBallCount, secondCount);
}

DrawCount DrawShape::allDraws() const
{
    return mainDraws() * drawsPerMainDraw();
}

DrawShape shapeOf(const Game& game)
{
    const GameShape shape = game.shape();
    // The values go by position, so both structs have to keep their fields in the same order.
    return {shape.mainCount, shape.ballCount, shape.bonusCount, shape.secondCount, shape.secondBallCount};
}

GameShape gameShapeOf(const DrawShape& shape)
{
    return {shape.mainCount, shape.ballCount, shape.bonusCount, shape.secondCount, shape.secondBallCount};
}

std::string shapeText(const DrawShape& shape)
{
    std::string text = std::to_string(shape.mainCount) + " of " + std::to_string(shape.ballCount);
    if (shape.bonusCount != 0) {
        text += " with " + std::to_string(shape.bonusCount) + " bonus number" +
                (shape.bonusCount == 1 ? "" : "s");
    }
    if (shape.secondCount != 0) {
        text += " and " + std::to_string(shape.secondCount) + " of " + std::to_string(shape.secondBallCount);
    }
    return text;
}

void requireCountableShape(const DrawShape& shape)
{
    const bool main = shape.mainCount >= 1 && shape.mainCount <= kMostMainNumbers &&
                      shape.ballCount > shape.mainCount && shape.ballCount <= kLargestNumber;
    // The bonus numbers come from what the main draw leaves: 6 of 49 allows 0..43.
    const bool bonus = shape.bonusCount >= 0 && shape.bonusCount <= shape.ballCount - shape.mainCount;
    const bool second =
        shape.secondCount == 0 || (shape.secondCount >= 1 && shape.secondCount <= shape.secondBallCount &&
                                   shape.secondBallCount <= kLargestNumber);
    if (!main || !bonus || !second) {
        throw Failure("no game draws " + shapeText(shape));
    }
}

} // namespace kw::odds
