/*
 * Checks which games may join a catalogue and what text explains a refusal. Each case passes
 * through refusal, which holds a candidate built by gameOf against the same two listed games and
 * returns the message, empty when the entry is accepted. The shape tests use a free, well-formed
 * name and the name test uses a possible shape, so an expected text can only come from the fault
 * under test.
 */
#include "core/maintenance/catalogueentry.h"
#include "core/model/expected.h"

#include <gtest/gtest.h>
#include <string>

namespace kw::maintenance {
namespace {

// Copies the shape field by field, so a case can write its numbers in the order of GameShape: main
// count, main range, bonus count, second-drum count, second-drum range. {5, 69, 0, 1, 26} thus
// means five numbers of 1..69 and one of 1..26 from a second drum.
Game gameOf(const char* shortName, const char* name, const GameShape& shape)
{
    Game game;
    game.shortName = shortName;
    game.displayName = name;
    game.ballCount = shape.ballCount;
    game.bonusCount = shape.bonusCount;
    game.mainCount = shape.mainCount;
    game.secondCount = shape.secondCount;
    game.secondBallCount = shape.secondBallCount;
    return game;
}

std::string refusal(const Game& game)
{
    // These two names are the only ones a candidate can collide with; a new test of a taken name
    // has to use one of them or extend the list.
    const std::vector<Game> catalogue{gameOf("CA649", "Lotto 6/49", {6, 49, 1, 0, 0}),
                                      gameOf("USPOWERBALL", "Powerball", {5, 69, 0, 1, 26})};
    return attempt([&] { requireCatalogueEntry(game, catalogue); }).message();
}

TEST(CatalogueEntry, TakesAGameOfEveryShapeAGameCanHave)
{
    for (const GameShape& shape :
         {GameShape{6, 49, 1, 0, 0}, GameShape{5, 35, 0, 0, 0}, GameShape{7, 47, 3, 0, 0},
          GameShape{7, 37, 2, 0, 0}, GameShape{5, 50, 0, 2, 12}, GameShape{6, 90, 1, 1, 90}}) {
        // NEWGAME_2 also shows that a digit and an underscore are accepted after the first letter.
        EXPECT_EQ(refusal(gameOf("NEWGAME_2", "New Game", shape)), "")
            << shape.mainCount << "/" << shape.ballCount;
    }
}

TEST(CatalogueEntry, RefusesAnImpossibleShapeNamingItsFault)
{
    // The lowest range depends on how many numbers are drawn: five main numbers need at least 6
    // balls and seven need 8, one second-drum number needs 2 and two need 3. Bonus numbers share
    // the main drum, so 7 + 3 = 10 balls cannot come out of 9.
    const struct {
        GameShape shape;
        const char* fault;
    } cases[] = {
        {{4, 35, 0, 0, 0}, "its MainCount 4 is outside 5..7"},
        {{8, 35, 0, 0, 0}, "its MainCount 8 is outside 5..7"},
        {{5, 5, 0, 0, 0}, "its BallCount 5 is outside 6..90"},
        {{7, 7, 0, 0, 0}, "its BallCount 7 is outside 8..90"},
        {{6, 91, 0, 0, 0}, "its BallCount 91 is outside 6..90"},
        {{6, 49, 4, 0, 0}, "its BounCount 4 is outside 0..3"},
        {{7, 9, 3, 0, 0}, "its 7 main numbers and 3 bonus numbers do not fit in 1..9"},
        {{5, 69, 0, 3, 26}, "its second-drum count 3 is outside 0..2"},
        {{5, 69, 0, 1, 91}, "its second-drum BallCount 91 is outside 2..90"},
        {{5, 50, 0, 2, 2}, "its second-drum BallCount 2 is outside 3..90"},
        {{5, 69, 0, 0, 26}, "without a second drum its second-drum BallCount must be 0, not 26"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(refusal(gameOf("NEWGAME", "New Game", test.shape)),
                  std::string("No game can have this shape: ") + test.fault + ".");
    }
}

TEST(CatalogueEntry, RefusesANameThatCannotNameATableOrIsTaken)
{
    const GameShape shape{5, 35, 0, 0, 0};
    // TXCASHFIVE_1234567890 has 21 characters, one over the limit. SQLITE_X and ca649 show that
    // reserved prefixes and taken short names are compared without regard to case, and a display
    // name of one blank counts as none.
    const struct {
        const char* shortName;
        const char* name;
        const char* refusal;
    } cases[] = {
        {"", "Cash Five",
         "The short name \"\" is not 1 to 20 letters, digits and underscores starting with a letter."},
        {"CASH 5", "Cash Five",
         "The short name \"CASH 5\" is not 1 to 20 letters, digits and underscores starting with a letter."},
        {"5CASH", "Cash Five",
         "The short name \"5CASH\" is not 1 to 20 letters, digits and underscores starting with a letter."},
        {"TXCASHFIVE_1234567890", "Cash Five",
         "The short name \"TXCASHFIVE_1234567890\" is not 1 to 20 letters, digits and underscores starting "
         "with "
         "a letter."},
        {"kw_tickets", "Cash Five",
         "The short name kw_tickets starts as the names of the program's own tables do (kw_, sqlite_)."},
        {"SQLITE_X", "Cash Five",
         "The short name SQLITE_X starts as the names of the program's own tables do (kw_, sqlite_)."},
        {"ca649", "Cash Five", "The short name ca649 is taken: Lotto 6/49 has it."},
        {"TXCASH5", " ", "The game has no name."},
        {"TXCASH5", "Powerball", "The name Powerball is taken: USPOWERBALL has it."},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(refusal(gameOf(test.shortName, test.name, shape)), test.refusal) << test.shortName;
    }
}

} // namespace
} // namespace kw::maintenance
