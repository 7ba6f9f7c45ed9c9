/*
 * Checks the description of a game's drums: how it is built from a game row, when it counts as a
 * pick-six game, and which shapes are refused as impossible. Accepted and refused shapes both go
 * through one helper that yields the refusal message, so the tables of cases compare plain text.
 */
#include "core/model/expected.h"
#include "core/model/game.h"
#include "core/model/gameshape.h"

#include <gtest/gtest.h>
#include <string>

namespace kw {
namespace {

std::string refusal(const GameShape& shape)
{
    // A shape that passes gives an empty message, which is how the tests below recognise
    // acceptance.
    return attempt([&] { requirePossible(shape); }).message();
}

TEST(GameShape, ARowWithTodaysColumnsIsASixNumberGameWithoutASecondDrum)
{
    // Just two fields are set; the six main numbers and the absent second drum come from the
    // defaults of the row.
    Game game;
    game.ballCount = 49;
    game.bonusCount = 1;
    const GameShape shape = game.shape();
    EXPECT_EQ(shape, (GameShape{6, 49, 1, 0, 0}));
    EXPECT_TRUE(shape.isPickSix());
    EXPECT_FALSE(shape.hasSecondDrum());
    EXPECT_EQ(shape.main(), Pick(6, 49));
    EXPECT_EQ(refusal(shape), "");
}

TEST(GameShape, OnlyTodaysShapesArePickSix)
{
    // Sixty numbers and two bonus numbers are the upper limits: the next two lines go one past
    // each of them.
    EXPECT_TRUE((GameShape{6, 60, 2, 0, 0}).isPickSix());
    EXPECT_FALSE((GameShape{6, 61, 0, 0, 0}).isPickSix());
    EXPECT_FALSE((GameShape{6, 49, 3, 0, 0}).isPickSix());
    EXPECT_FALSE((GameShape{5, 69, 0, 1, 26}).isPickSix());
    EXPECT_FALSE((GameShape{7, 50, 1, 0, 0}).isPickSix());
}

TEST(GameShape, NamesTheNumbersOfEachDrum)
{
    const GameShape powerball{5, 69, 0, 1, 26};
    EXPECT_EQ(powerball.main(), Pick(5, 69));
    EXPECT_TRUE(powerball.hasSecondDrum());
    EXPECT_EQ(powerball.second(), Pick(1, 26));
}

TEST(GameShape, AcceptsTheGamesPeoplePlay)
{
    // The values are main count, ball count, bonus count, second-drum count and second-drum ball
    // count. The last rows sit on the limits: 5 + 1 fills 1..6 and 7 + 1 fills 1..8 exactly.
    const GameShape played[] = {
        {5, 69, 0, 1, 26}, // Powerball
        {5, 50, 0, 2, 12}, // EuroMillions
        {7, 50, 1, 0, 0},  // Lotto Max
        {7, 47, 3, 0, 0},  // Oz Lotto
        {6, 90, 1, 1, 90}, // SuperEnalotto
        {5, 35, 0, 0, 0},  // Cash Five
        {6, 6, 0, 0, 0},   // the smallest six-number game, allowed as always
        {5, 6, 1, 0, 0},   {7, 8, 1, 0, 0}, {7, 90, 3, 2, 3},
    };
    for (const GameShape& shape : played) {
        EXPECT_EQ(refusal(shape), "") << shape.mainCount << "/" << shape.ballCount;
        EXPECT_TRUE(isPlayable(shape.main()));
    }
}

TEST(GameShape, RefusesAnImpossibleShapeNamingItsFault)
{
    struct Case {
        GameShape shape;
        const char* message;
    };
    // The lowest ball count depends on the main count: 6 for five or six numbers, 8 for seven.
    // Main and bonus numbers share one drum, so 7 + 3 = 10 cannot fit in 1..9. A second drum needs
    // at least one ball more than it draws, so two numbers need 3.
    const Case cases[] = {
        {{6, 99, 0, 0, 0}, "its BallCount 99 is outside 6..90"},
        {{6, 5, 0, 0, 0}, "its BallCount 5 is outside 6..90"},
        {{6, -1, 0, 0, 0}, "its BallCount -1 is outside 6..90"},
        {{5, 5, 0, 0, 0}, "its BallCount 5 is outside 6..90"},
        {{7, 7, 0, 0, 0}, "its BallCount 7 is outside 8..90"},
        {{7, 91, 0, 0, 0}, "its BallCount 91 is outside 8..90"},
        {{4, 49, 0, 0, 0}, "its MainCount 4 is outside 5..7"},
        {{8, 49, 0, 0, 0}, "its MainCount 8 is outside 5..7"},
        {{6, 49, 4, 0, 0}, "its BounCount 4 is outside 0..3"},
        {{6, 49, -1, 0, 0}, "its BounCount -1 is outside 0..3"},
        {{7, 9, 3, 0, 0}, "its 7 main numbers and 3 bonus numbers do not fit in 1..9"},
        {{6, 6, 1, 0, 0}, "its 6 main numbers and 1 bonus number do not fit in 1..6"},
        {{5, 69, 0, 3, 26}, "its second-drum count 3 is outside 0..2"},
        {{5, 69, 0, -1, 26}, "its second-drum count -1 is outside 0..2"},
        {{5, 69, 0, 1, 91}, "its second-drum BallCount 91 is outside 2..90"},
        {{5, 50, 0, 2, 2}, "its second-drum BallCount 2 is outside 3..90"},
        {{5, 69, 0, 1, 0}, "its second-drum BallCount 0 is outside 2..90"},
        {{5, 69, 0, 0, 26}, "without a second drum its second-drum BallCount must be 0, not 26"},
        // The first fault is named.
        {{4, 99, 9, 9, 99}, "its MainCount 4 is outside 5..7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal(c.shape), c.message);
    }
}

} // namespace
} // namespace kw
