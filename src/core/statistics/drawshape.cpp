#include "core/statistics/drawshape.h"

#include "core/model/failure.h"

namespace kw::statistics {

DrawCount DrawShape::mainDraws() const
{
    return choose(ballCount, mainCount);
}

DrawCount DrawShape::drawsPerMainDraw() const
{
    return choose(ballCount - mainCount, bonusCount) * choose(secondBallCount, secondCount);
}

DrawCount DrawShape::allDraws() const
{
    return mainDraws() * drawsPerMainDraw();
}

DrawShape shapeOf(const Game& game)
{
    DrawShape shape;
    shape.ballCount = game.ballCount;
    shape.bonusCount = game.bonusCount;
    return shape;
}

void requireCountableShape(const DrawShape& shape)
{
    const bool main = shape.mainCount >= 1 && shape.mainCount <= kMostMainNumbers &&
                      shape.ballCount > shape.mainCount && shape.ballCount <= kLargestNumber;
    const bool bonus = shape.bonusCount >= 0 && shape.bonusCount <= shape.ballCount - shape.mainCount;
    const bool second =
        shape.secondCount == 0 || (shape.secondCount >= 1 && shape.secondCount <= shape.secondBallCount &&
                                   shape.secondBallCount <= kLargestNumber);
    if (!main || !bonus || !second) {
        throw Failure("no game draws " + std::to_string(shape.mainCount) + " of " +
                      std::to_string(shape.ballCount) + " and " + std::to_string(shape.bonusCount) +
                      " bonus numbers" +
                      (shape.secondCount == 0 ? std::string()
                                              : " and " + std::to_string(shape.secondCount) + " of " +
                                                    std::to_string(shape.secondBallCount)));
    }
}

} // namespace kw::statistics
