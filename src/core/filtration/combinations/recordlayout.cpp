#include "core/filtration/combinations/recordlayout.h"

namespace kw::filtration {

RecordLayout RecordLayout::of(const GameShape& shape)
{
    return {shape.mainCount, shape.ballCount, shape.secondCount, shape.secondBallCount};
}

RecordLayout RecordLayout::sixNumbers(int ballCount)
{
    return {6, largestRecordNumber(ballCount), 0, 0};
}

RecordLayout RecordLayout::ofAnyGame() const
{
    if (isSixNumbers()) {
        return sixNumbers(0);
    }
    return {mainCount, kMaxDrumBallCount, secondCount, hasSecondDrum() ? kMaxDrumBallCount : 0};
}

} // namespace kw::filtration
