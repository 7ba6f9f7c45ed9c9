/*
 * Pins down how filter options are saved as text and read back for games of different shapes, and
 * how captions and offered values follow the shape. The file tests write a common set of options
 * with FilterFile::text, then compare the text itself or feed it to FilterFile::read for the same
 * or another game. Games of six numbers without a second drum and of few enough balls have no
 * shape group in their files, so a file without one counts as six numbers. The other tests look at
 * the row captions and at the value ranges for a pick.
 */
#include "core/filtration/filters/filterfile.h"
#include "core/filtration/filters/filterrows.h"
#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/filters/valueoptions.h"
#include "core/filtration/selection/selectionfile.h"

#include <gtest/gtest.h>

namespace kw::filtration {
namespace {

// The first two values and the last two are those of "5/69 + 1/26". The third one shows up neither
// in the shape group nor in the messages, as the tests with the other two games bear out.
constexpr GameShape kPowerball{5, 69, 0, 1, 26};
constexpr GameShape kLottoMax{7, 50, 1, 0, 0};
constexpr GameShape kLotto649{6, 49, 1, 0, 0};

// Sets a list row, a past-draw row and the second drum. The second drum is set for all games, so
// that the tests can see it left out where the game has none.
FilterOptions someOptions()
{
    FilterOptions options;
    options[*findFilterRow("SJSS")] = {.on = true, .wrong = true, .text = "2,3"};
    options[*findFilterRow("SHisR4")].on = true;
    options.secondDrum = {.on = true, .wrong = true, .text = "3,17"};
    return options;
}

// Compares the start and the end of the text literally, line ends included, because the order of
// the lines is part of the format.
TEST(ShapeFilterFile, AGameOfAnotherShapeWritesItsShapeAfterLineTwoAndTheSecondDrumLast)
{
    const std::string powerball = FilterFile::text(kPowerball, someOptions());
    EXPECT_TRUE(powerball.starts_with("Falconridge\r\n69\r\n[Shape]\r\nMain=5\r\nBalls=69\r\nSecond=1/26\r\n"
                                      "chkSJSS:True\r\n"))
        << powerball;
    // The line for SHisR6 is written although someOptions() leaves that row off. The second drum
    // has to come after it, as the last lines of the file.
    EXPECT_TRUE(
        powerball.ends_with("cmbSHisR6:6\r\nchkSSecond:True\r\ntxtSSecond:3,17\r\nchkSSecondWrong:True\r\n"))
        << powerball;

    // No second drum: no Second key and no Second Drum lines, whatever the options hold.
    const std::string lottoMax = FilterFile::text(kLottoMax, someOptions());
    EXPECT_TRUE(
        lottoMax.starts_with("Falconridge\r\n50\r\n[Shape]\r\nMain=7\r\nBalls=50\r\nchkSJSS:True\r\n"))
        << lottoMax;
    // One search covers both the shape key and the control lines, since "Second" is part of each
    // of their names.
    EXPECT_EQ(lottoMax.find("Second"), std::string::npos);

    // Six numbers of at most 60, bonus numbers or not: the file of today, byte for byte.
    EXPECT_EQ(FilterFile::text(kLotto649, someOptions()), FilterFile::text(49, someOptions()));
    EXPECT_EQ(FilterFile::text(kLotto649, someOptions()).find("Shape"), std::string::npos);
}

// Reads each text into default options, so whatever equals the saved options must have come from
// the text.
TEST(ShapeFilterFile, ARoundTripRestoresTheRowsOfTheShapeAndTheSecondDrumOnlyWithOne)
{
    const FilterOptions saved = someOptions();
    const Expected<FilterOptions> powerball =
        FilterFile::read(FilterFile::text(kPowerball, saved), kPowerball, FilterOptions());
    ASSERT_TRUE(powerball) << powerball.message();
    EXPECT_EQ(*powerball, saved);

    const Expected<FilterOptions> lottoMax =
        FilterFile::read(FilterFile::text(kLottoMax, saved), kLottoMax, FilterOptions());
    ASSERT_TRUE(lottoMax) << lottoMax.message();
    FilterOptions withoutSecond = saved;
    // The saved options hold a second drum that the text for this game leaves out, so the expected
    // value has to drop it too.
    withoutSecond.secondDrum = {};
    EXPECT_EQ(*lottoMax, withoutSecond);

    // A game without a second drum passes over the Second Drum lines of a file.
    const Expected<FilterOptions> six = FilterFile::read(
        "Falconridge\r\n49\r\nchkSSecond:True\r\ntxtSSecond:3\r\nchkSJSS:True\r\n", 49, FilterOptions());
    ASSERT_TRUE(six) << six.message();
    EXPECT_FALSE(six->secondDrum.on);
    EXPECT_TRUE(six->secondDrum.text.empty());
    // The line after those passed over is still read.
    EXPECT_TRUE((*six)[*findFilterRow("SJSS")].on);
}

// Each case reads a text for a game it does not fit and wants the exact message. Where the ball
// counts agree, the shape decides: 5/69 + 1/26 against 6/69, or a second drum of 26 against one of
// 25. Where line two itself differs, as 69 does from 49, the message about the ball count comes
// first. A group with no Main key counts as six numbers, hence 6/50 in the last case.
TEST(ShapeFilterFile, AFileOfAnotherShapeIsRefusedNamingBothShapes)
{
    const struct {
        const char* name;
        std::string text;
        GameShape game;
        std::string message;
    } cases[] = {
        {"PowerballFileInASixNumberGame",
         FilterFile::text(kPowerball, someOptions()),
         {6, 69, 0, 0, 0},
         "This filter file is for a game of 5/69 + 1/26; the current game is 6/69."},
        {"SixNumberFileInPowerball", "Falconridge\r\n69\r\nchkSJSS:True\r\n", kPowerball,
         "This filter file is for a game of 6/69; the current game is 5/69 + 1/26."},
        {"AnotherSecondDrum",
         FilterFile::text(kPowerball, someOptions()),
         {5, 69, 0, 1, 25},
         "This filter file is for a game of 5/69 + 1/26; the current game is 5/69 + 1/25."},
        {"TodaysMessageWinsWhenLineTwoDiffers", FilterFile::text(kPowerball, someOptions()), kLotto649,
         wrongGameFileMessage("69", 49)},
        {"AMissingKeyIsSixNumbers", "Falconridge\r\n50\r\n[Shape]\r\nBalls=50\r\n", kLottoMax,
         "This filter file is for a game of 6/50; the current game is 7/50."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Expected<FilterOptions> read = FilterFile::read(c.text, c.game, FilterOptions());
        ASSERT_FALSE(read);
        EXPECT_EQ(read.message(), c.message);
    }
    // The shape of the file goes first and that of the current game second. A shape without a
    // second drum is written without the " + " part.
    EXPECT_EQ(wrongShapeMessage(kPowerball, {6, 49, 0, 0, 0}),
              "This filter file is for a game of 5/69 + 1/26; the current game is 6/49.");
}

// The keys after "[Filters]" have to be read as control lines again, not as further keys of the
// shape.
TEST(ShapeFilterFile, TheShapeGroupEndsAtTheNextGroupOrControlLine)
{
    const Expected<FilterOptions> read =
        FilterFile::read("Falconridge\r\n50\r\n[Shape]\r\nMain=7\r\nBalls=50\r\n"
                         "[Filters]\r\nchkSJSS:True\r\ntxtSJSS:3\r\n",
                         kLottoMax, FilterOptions());
    ASSERT_TRUE(read) << read.message();
    EXPECT_EQ((*read)[*findFilterRow("SJSS")].text, "3");
}

// The mnemonics keep the digits of a game of six while the captions shift with the main count:
// SHisR4 in a game of five asks for 5 - (6 - 4) = 3 numbers and reads ">=3".
TEST(ShapeFilterRows, TheDeletePastNumCaptionsCountTheMainNumbersOfTheGame)
{
    const struct {
        int mainCount;
        const char* captions[4];
    } cases[] = {
        {6, {"Delete Past Num(=6)", "Delete Past Num(>=5)", "Delete Past Num(>=4)", "Delete Past Num(>=3)"}},
        {5, {"Delete Past Num(=5)", "Delete Past Num(>=4)", "Delete Past Num(>=3)", "Delete Past Num(>=2)"}},
        {7, {"Delete Past Num(=7)", "Delete Past Num(>=6)", "Delete Past Num(>=5)", "Delete Past Num(>=4)"}},
    };
    for (const auto& c : cases) {
        const char* mnemonics[] = {"SHisR6", "SHisR5", "SHisR4", "SHisR3"};
        for (int i = 0; i < 4; ++i) {
            const FilterRowInfo& row = *findFilterRow(mnemonics[i]);
            EXPECT_EQ(rowCaption(row, c.mainCount), c.captions[i]);
            // Files store rows under these names, so they must not change with the shape.
            EXPECT_EQ(row.checkName(), std::string("chk") + mnemonics[i]) << "the object names stay";
        }
        // A row that is not about past draws keeps its caption whatever the main count.
        EXPECT_EQ(rowCaption(*findFilterRow("SJSS"), c.mainCount), "Odd Count");
    }
    // These are the names under which the second drum's lines stand in the file.
    EXPECT_EQ(secondDrumRow().checkName(), "chkSSecond");
    EXPECT_EQ(secondDrumRow().editName(), "txtSSecond");
    EXPECT_EQ(secondDrumRow().wrongName(), "chkSSecondWrong");
    EXPECT_EQ(secondDrumRow().caption, "Second Drum");
}

} // namespace
} // namespace kw::filtration

namespace kw::filtration {
namespace {

// Checks the first and last value offered, and the values greyed out between them, for several
// rows and picks.
TEST(ShapeValueOptions, EachRowOffersTheValuesOfItsCountTableForTheShape)
{
    // The limits follow from the pick. Five of 69 have sums from 1 + 2 + 3 + 4 + 5 = 15 to 65 + 66
    // + 67 + 68 + 69 = 335, and a largest number of at least 5. The smallest of seven of 50 is at
    // most 44, and their averages run from 28 / 7 = 4 to 329 / 7 = 47. Seven numbers have 21
    // differences, so the AC value ends at 21 - 6 = 15; five have 10, which gives 10 - 4 = 6.
    const struct {
        int code;
        Pick pick;
        int first;
        int last;
        // Values inside the range that cannot occur: a run takes at least two numbers, so a serial
        // count of 1 is impossible.
        std::vector<int> disabled;
    } cases[] = {
        {1, {5, 69}, 15, 335, {}}, // Sum
        {1, {7, 50}, 28, 329, {}}, // Sum
        {1, {6, 90}, 21, 525, {}}, // Sum
        {6, {5, 69}, 5, 69, {}},   // Max. Number
        {7, {7, 50}, 1, 44, {}},   // Min. Number
        {22, {7, 50}, 0, 15, {}},  // AC Value
        {22, {5, 69}, 0, 6, {}},   // AC Value
        {23, {7, 50}, 0, 7, {1}},  // Serial Number Count
        {3, {5, 69}, 0, 5, {}},    // Odd Count
        {15, {7, 50}, 0, 7, {}},   // 2 Type Count
        {21, {5, 69}, 1, 4, {}},   // Adjacent Span Count
        {25, {7, 50}, 4, 47, {}},  // Average
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<ValueOptions> options = valueOptionsFor(c.code, c.pick);
        // The result is optional, so it has to be checked before the fields below are read.
        ASSERT_TRUE(options);
        EXPECT_EQ(options->first, c.first);
        EXPECT_EQ(options->last, c.last);
        EXPECT_EQ(options->disabled, c.disabled);
    }
}

// A text without a shape group must read the same for six numbers of 49 whatever the third value
// of the shape is, here 0 and 2.
TEST(ShapeFilterFile, AFilterFileOfTodayReadsAsItAlwaysHas)
{
    const std::string today = "Falconridge\r\n49\r\nchkSTTWrong:True\r\ntxtSTTWrong:2\r\nchkSJSS:True\r\n"
                              "txtSJSS:2,3\r\nchkSJSSWrong:True\r\nchkSHisR3:True\r\ncmbSHisR3:2\r\n";
    for (const GameShape& game : {GameShape{6, 49, 0, 0, 0}, GameShape{6, 49, 2, 0, 0}}) {
        const Expected<FilterOptions> read = FilterFile::read(today, game, FilterOptions());
        ASSERT_TRUE(read) << read.message();
        // The STTWrong lines carry the tolerance, not a filter row.
        EXPECT_TRUE(read->toleranceOn);
        EXPECT_EQ(read->tolerance, 2);
        EXPECT_EQ((*read)[*findFilterRow("SJSS")], (FilterRowOptions{true, true, "2,3", 0}));
        // The file has 2 and the window is 3, so the stored number is not the window itself.
        EXPECT_EQ((*read)[*findFilterRow("SHisR3")].window, 3);
        // Writing the options and reading them again must change nothing.
        EXPECT_EQ(FilterFile::read(FilterFile::text(game, *read), game, FilterOptions()).value(), *read);
    }
}

} // namespace
} // namespace kw::filtration
