/*
 * Formats a game's shape as short text and checks that its counts can describe a real draw. The
 * check stops at the first broken rule and throws a Failure whose text names the field, the value
 * and usually the allowed range.
 */
#include "core/model/gameshape.h"

#include "core/model/failure.h"

#include <string>

namespace kw {

namespace {

// Both bounds are inclusive.
void requireWithin(const std::string& what, int value, int first, int last)
{
    if (value < first || value > last) {
        throw Failure("its " + what + " " + std::to_string(value) + " is outside " + std::to_string(first) +
                      ".." + std::to_string(last));
    }
}

} // namespace

// Six of 49 with one bonus number gives "6/49 + 1 bonus"; a second drum of 2 from 12 adds " +
// 2/12".
std::string shortShapeText(const GameShape& shape)
{
    std::string text = std::to_string(shape.mainCount) + "/" + std::to_string(shape.ballCount);
    if (shape.bonusCount > 0) {
        text += " + " + std::to_string(shape.bonusCount) + " bonus";
    }
    if (shape.hasSecondDrum()) {
        text += " + " + std::to_string(shape.secondCount) + "/" + std::to_string(shape.secondBallCount);
    }
    return text;
}

void requirePossible(const GameShape& shape)
{
    // The main count comes first because the lowest ball count allowed is derived from it.
    requireWithin("MainCount", shape.mainCount, kMinMainCount, kMaxMainCount);
    requireWithin("BallCount", shape.ballCount, minBallCount(shape.mainCount), kMaxDrumBallCount);
    requireWithin("BounCount", shape.bonusCount, 0, kMaxBonusCount);
    // The bonus numbers come from the same drum, after the main numbers.
    if (shape.mainCount + shape.bonusCount > shape.ballCount) {
        throw Failure("its " + std::to_string(shape.mainCount) + " main numbers and " +
                      std::to_string(shape.bonusCount) +
                      (shape.bonusCount == 1 ? " bonus number" : " bonus numbers") + " do not fit in 1.." +
                      std::to_string(shape.ballCount));
    }
    requireWithin("second-drum count", shape.secondCount, 0, kMaxSecondCount);
    // Without a second drum, a leftover ball count is rejected, not ignored.
    if (!shape.hasSecondDrum()) {
        if (shape.secondBallCount != 0) {
            throw Failure("without a second drum its second-drum BallCount must be 0, not " +
                          std::to_string(shape.secondBallCount));
        }
        return;
    }
    // The drum must hold more numbers than are drawn: 2 drawn need at least 3.
    requireWithin("second-drum BallCount", shape.secondBallCount, shape.secondCount + 1, kMaxDrumBallCount);
}

} // namespace kw
