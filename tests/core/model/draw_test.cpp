/*
 * Checks how a draw stores its bonus numbers by position, and which draws can be turned into a
 * six-number combination. Bonus edits build on one another within a single draw, so the order of
 * the steps matters. A refusal is read back through attempt as a message.
 */
#include "core/model/draw.h"
#include "core/model/expected.h"

#include <gtest/gtest.h>
#include <string>

namespace kw {
namespace {

TEST(Draw, ABonusNumberKeepsItsPlaceInTheDrawnOrder)
{
    Draw draw;
    draw.setBonus(1, 12); // a second bonus number typed in without the first
    EXPECT_EQ(draw.bonus, (BonusNumbers{0, 12}));
    EXPECT_EQ(draw.bonusAt(0), 0);
    EXPECT_EQ(draw.bonusAt(1), 12);
    EXPECT_EQ(draw.bonusAt(2), 0);
    // Filling the first place leaves the 12 in the second: {0, 12} becomes {7, 12}, with nothing
    // shifted.
    draw.setBonus(0, 7);
    EXPECT_EQ(draw.bonus, (BonusNumbers{7, 12}));
    draw.setBonus(1, 0);
    EXPECT_EQ(draw.bonus, BonusNumbers{7}) << "no empty place is kept after the last bonus number";
    draw.setBonus(0, 0);
    EXPECT_TRUE(draw.bonus.empty());
}

TEST(Draw, OnlySixMainNumbersOfAtMostSixtyServeTheSixNumberParts)
{
    Draw six{"2024-01-03", {1, 9, 20, 33, 41, 60}};
    EXPECT_EQ(sixNumbers(six), (Combination{1, 9, 20, 33, 41, 60}));

    // Five numbers with a second drum, seven numbers, six numbers of 1..90.
    const DrawList refused{{"2024-01-06", {3, 11, 24, 40, 62}, {}, {17}},
                           {"2024-01-09", {1, 4, 8, 18, 27, 42, 50}, {19}},
                           {"2024-01-12", {5, 17, 33, 48, 71, 88}, {2}, {40}}};
    // The number after "up to" is the draw's highest main number, so the third draw, although it
    // has six, is refused for its 88.
    const std::string refusals[] = {"The draw of 2024-01-06 holds 5 main numbers up to 62",
                                    "The draw of 2024-01-09 holds 7 main numbers up to 50",
                                    "The draw of 2024-01-12 holds 6 main numbers up to 88"};
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(attempt([&] { return sixNumbers(refused[i]); }).message(),
                  refusals[i] + "; this part of the program serves six numbers of at most 60 only.");
    }
}

} // namespace
} // namespace kw
