/*
 * Runs samples of operators' results files through the readers for New York's, FDJ's and BCLC's
 * layouts and compares the draws, the skipped lines with their reasons, and the refusals. A line
 * that belongs to another matrix, or is not a main draw, is skipped and the rest of the file still
 * counts, while a line that contradicts the game refuses the whole file. The tests of bad input
 * change one line of a good sample, so that the refusal can come from that line alone. The last
 * tests go past the readers to the collector and the merge, where draws are compared with each
 * other and with stored ones.
 */
#include "core/maintenance/official/bclcreader.h"
#include "core/maintenance/official/drawcollector.h"
#include "core/maintenance/official/fdjreader.h"
#include "core/maintenance/official/nyreader.h"
#include "core/maintenance/official/officialformat.h"
#include "core/maintenance/official/officialmerge.h"
#include "officialfixtures.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace kw::maintenance;
using kw::GameShape;
using officialtest::expectDraw;
using officialtest::ExpectedDraw;
using officialtest::fixture;
using officialtest::gameOf;
using officialtest::withLine;

namespace {

// The fields run: main numbers drawn, main numbers to draw from, bonus balls, numbers of the
// second drum, numbers in that drum. So {5, 69, 0, 1, 26} is the game that the messages call 5/69
// + 1/26, and {7, 50, 1, 0, 0} is 7/50 + 1 bonus.
const GameShape kPowerball{5, 69, 0, 1, 26};
const GameShape kMegaMillions{5, 70, 0, 1, 24};
const GameShape kMegaMillions2017{5, 70, 0, 1, 25};
const GameShape kEuroMillions{5, 50, 0, 2, 12};
const GameShape kLottoMax{7, 50, 1, 0, 0};

std::string reasonAt(const OfficialReading& reading, int line)
{
    for (const SkippedRecord& skipped : reading.skipped) {
        if (skipped.position == line) {
            return skipped.reason;
        }
    }
    return "not skipped";
}

/// A line of FDJ's layout whose first fields are those of `start` (';'-separated), the others (the
/// prizes and the rest) as line 2 of the file gives them.
std::string fdjLine(const std::string& file, const std::string& start)
{
    const std::size_t from = file.find('\n') + 1;
    std::string line = file.substr(from, file.find('\n', from) - from);
    // withLine keeps the line end of the line it replaces, so a carriage return left here would
    // stand in the file twice.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    const auto fieldsOf = [](const std::string& text) {
        return std::count(text.begin(), text.end(), ';') + 1;
    };
    std::size_t cut = 0;
    // Each step moves past one more ';'. With start "a;b" and the line "1;2;3;4", cut ends at 4
    // and the result is "a;b;3;4", with as many fields as before. The line must have more fields
    // than start: a search that finds no ';' would put cut back to 0.
    for (auto n = fieldsOf(start); n > 0; --n) {
        cut = line.find(';', cut) + 1;
    }
    return start + ";" + line.substr(cut);
}

} // namespace

// The matrix is told by the draw date, so one file holds draws of several games and the shape
// asked for selects among them. The file carries no draw numbers, hence the 0 in the expected
// draws.
TEST(NyResults, APowerballFileGivesTheDrawsOfTheGamesMatrixAndSkipsTheEarlierOnes)
{
    // The sample: the newest 29 draws, the change of matrix in October 2015 and the oldest 10 of 2010.
    const kw::Expected<OfficialReading> reading =
        readNyCsv(fixture("USPOWERBALL_ny.csv"), gameOf(kPowerball));
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->draws.size(), 35u);
    expectDraw(reading->draws.front(), ExpectedDraw{"2026-07-11", 1, {8, 10, 14, 45, 59}, {}, 0, {5}},
               "newest");
    expectDraw(reading->draws.back(), ExpectedDraw{"2015-10-07", 1, {18, 30, 40, 48, 52}, {}, 0, {9}},
               "first");
    EXPECT_EQ(reading->skipped.size(), 16u);
    EXPECT_EQ(reasonAt(*reading, 1), "the header");
    EXPECT_EQ(reasonAt(*reading, 37),
              "a draw of the 5/59 + 1/35 game of 2012-01-15 .. 2015-10-06, not of this 5/69 + 1/26 game");
    EXPECT_EQ(reasonAt(*reading, 51),
              "a draw of the 5/59 + 1/39 game of 2009-01-07 .. 2012-01-14, not of this 5/69 + 1/26 game");
}

TEST(NyResults, AMegaMillionsFileServesEachOfItsGames)
{
    const std::string file = fixture("USMEGAMILLIONS_ny.csv");
    const kw::Expected<OfficialReading> current = readNyCsv(file, gameOf(kMegaMillions));
    ASSERT_TRUE(current.ok()) << current.message();
    ASSERT_EQ(current->draws.size(), 35u);
    expectDraw(current->draws.front(), ExpectedDraw{"2026-07-10", 1, {2, 39, 44, 46, 56}, {}, 0, {23}},
               "newest");
    expectDraw(current->draws.back(), ExpectedDraw{"2025-04-08", 1, {10, 16, 50, 60, 61}, {}, 0, {17}},
               "first");
    EXPECT_EQ(reasonAt(*current, 37),
              "a draw of the 5/70 + 1/25 game of 2017-10-31 .. 2025-04-07, not of this 5/70 + 1/24 game");

    const kw::Expected<OfficialReading> earlier = readNyCsv(file, gameOf(kMegaMillions2017));
    ASSERT_TRUE(earlier.ok()) << earlier.message();
    ASSERT_EQ(earlier->draws.size(), 7u);
    expectDraw(earlier->draws.front(), ExpectedDraw{"2025-04-04", 1, {11, 28, 35, 37, 69}, {}, 0, {25}},
               "last");
    EXPECT_EQ(reasonAt(*earlier, 53),
              "a draw of the 5/52 + 1/52 game of 2002-05-15 .. 2005-06-21, not of this 5/70 + 1/25 game");

    // A draw is stored as the game keeps it: main numbers ascending.
    EXPECT_EQ(current->draws.front().toDraw().numbers, (kw::MainNumbers{2, 39, 44, 46, 56}));
    EXPECT_EQ(current->draws.front().toDraw().second, kw::SecondNumbers{23});
}

// A file without a single draw of the game is refused as a whole, since a list of skipped lines
// alone would look like a successful reading with nothing new.
TEST(NyResults, AFileOfAnotherGameOrALineThatDoesNotFitIsRefused)
{
    const std::string powerball = fixture("USPOWERBALL_ny.csv");
    EXPECT_EQ(readNyCsv(powerball, gameOf(kMegaMillions)).message(),
              "no line of the file is a draw of a 5/70 + 1/24 game: it is the results file of another game");
    // Each line breaks one rule and leaves the others whole: five numbers instead of six, 27 in a
    // drum of 26, 70 in a drum of 69, 8 given twice, a month 13, and a line of one field. The last
    // of the six winning numbers is the second drum's, so the main numbers are judged without it.
    const struct {
        const char* line;
        const char* refusal;
    } bad[] = {
        {R"("07/11/2026","08 10 14 45 59","2",)",
         "line 2: the winning numbers \"08 10 14 45 59\" are not six whole numbers"},
        {R"("07/11/2026","08 10 14 45 59 27","2",)",
         "line 2: the second drum's number 27 does not fit: the second drum's number must be within 1..26"},
        {R"("07/11/2026","08 10 14 45 70 05","2",)",
         "line 2: the main numbers 8 10 14 45 70 are not five distinct numbers within 1..69"},
        {R"("07/11/2026","08 08 14 45 59 05","2",)",
         "line 2: the main numbers 8 8 14 45 59 are not five distinct numbers within 1..69"},
        {R"("13/45/2026","08 10 14 45 59 05","2",)",
         "line 2: the draw date \"13/45/2026\" is no real date written MM/DD/YYYY"},
        {R"("07/11/2026")", "line 2: the line has 1 fields, where the header has 4"},
    };
    for (const auto& test : bad) {
        EXPECT_EQ(readNyCsv(withLine(powerball, 2, test.line), gameOf(kPowerball)).message(), test.refusal)
            << test.line;
    }
    // Searching backwards from position 0 can match only at the start, so the result 0 means that
    // the message begins with this text. The rest of the message stays free to change.
    EXPECT_EQ(readNyCsv(withLine(powerball, 1, "Date,Numbers"), gameOf(kPowerball))
                  .message()
                  .rfind("line 1: this is not the header", 0),
              0u);
}

// The reader keeps the numbers in the order of the file, 12 20 45 38 2 with stars 5 2. Only
// toDraw() puts each drum in ascending order, the form in which draws are stored.
TEST(FdjResults, EuroMillionsDrawsKeepTheirStarsAsTheDrumOfItsOwn)
{
    const kw::Expected<OfficialReading> reading =
        readFdjCsv(fixture("EUROMILLIONS_fdj.csv"), gameOf(kEuroMillions));
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->draws.size(), 39u);
    expectDraw(reading->draws.front(), ExpectedDraw{"2026-05-19", 1, {12, 20, 45, 38, 2}, {}, 26040, {5, 2}},
               "newest");
    expectDraw(reading->draws.back(),
               ExpectedDraw{"2020-02-04", 1, {35, 21, 33, 23, 47}, {}, 20200010, {6, 7}}, "oldest");
    const kw::Draw stored = reading->draws.front().toDraw();
    EXPECT_EQ(stored.numbers, (kw::MainNumbers{2, 12, 20, 38, 45}));
    EXPECT_EQ(stored.second, (kw::SecondNumbers{2, 5}));

    // The file of 2016 to 2019, ISO-8859-1, begins with the first draw of twelve stars.
    const kw::Expected<OfficialReading> first =
        readFdjCsv(fixture("EUROMILLIONS_fdj_2016.csv"), gameOf(kEuroMillions));
    ASSERT_TRUE(first.ok()) << first.message();
    ASSERT_EQ(first->draws.size(), 39u);
    expectDraw(first->draws.front(), ExpectedDraw{"2016-09-27", 1, {41, 6, 13, 39, 9}, {}, 2016078, {2, 12}},
               "first");
}

TEST(FdjResults, TheDrawsOfEarlierMatricesAreSkippedAndAStarOutOfRangeRefusesTheFile)
{
    const std::string file = fixture("EUROMILLIONS_fdj_2016.csv");
    // The stars 3 and 11 fit a drum of twelve as well, so the numbers cannot give this draw away.
    // Its date, 23 September 2016, lies before the change on the 27th, and that alone makes it a
    // draw of the 2/11 game.
    const std::string eleven = fdjLine(file, "2016076;VENDREDI;23/09/2016;70;22/11/2016;2;14;19;25;46;3;11;"
                                             "-2-14-19-25-46-;-3-11-");
    const kw::Expected<OfficialReading> reading =
        readFdjCsv(withLine(file, 2, eleven, true), gameOf(kEuroMillions));
    ASSERT_TRUE(reading.ok()) << reading.message();
    EXPECT_EQ(reading->draws.size(), 39u);
    EXPECT_EQ(reasonAt(*reading, 2),
              "a draw of the 5/50 + 2/11 game of 2011-05-07 .. 2016-09-26, not of this 5/50 + 2/12 game");

    // Here the date belongs to the twelve-star game, so star 13 is an error in the file and not a
    // sign of another matrix.
    const std::string star =
        fdjLine(file, "2016079;VENDREDI;30/09/2016;2;30/11/2016;17;35;37;43;44;13;2;-17-35-37-43-44-;-2-13-");
    EXPECT_EQ(readFdjCsv(withLine(file, 3, star), gameOf(kEuroMillions)).message(),
              "line 3: the second drum's numbers 13 2 do not fit: the second drum's two numbers must be "
              "distinct and "
              "within 1..12");
    // September has 30 days: the day and the month are each within range, and only the calendar
    // rules the date out.
    const std::string date =
        fdjLine(file, "2016079;VENDREDI;31/09/2016;2;30/11/2016;17;35;37;43;44;1;2;-17-35-37-43-44-;-1-2-");
    EXPECT_EQ(readFdjCsv(withLine(file, 3, date), gameOf(kEuroMillions)).message(),
              "line 3: the draw date \"31/09/2016\" is no real date written DD/MM/YYYY");
    // BCLC's quoted fields, split at ';', end in the middle of a field.
    EXPECT_EQ(readFdjCsv(fixture("CA649.csv"), gameOf(kEuroMillions)).message(),
              "line 1: a quoted field is not closed");
    EXPECT_EQ(readFdjCsv("date;boule_1\n01/01/2020;1\n", gameOf(kEuroMillions))
                  .message()
                  .rfind("line 1: this is not FDJ's", 0),
              0u);
}

// Lines are skipped for two separate reasons: the date belongs to the 7/49 game, or the sequence
// number marks an additional draw held under the same draw number.
TEST(LottoMaxResults, TheMainDrawsOfSevenOfFiftyAreReadAndTheMaxMillionsAndTheSevenOfFortyNineSkipped)
{
    // The sample: the first 19 draws of 2009, the change to 7/50 in May 2019 and the last 20 lines.
    const kw::Expected<OfficialReading> reading =
        readOfficialCsv(OfficialFormat::LottoMax, fixture("CALOTTOMAX.csv"), gameOf(kLottoMax));
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->draws.size(), 15u);
    expectDraw(reading->draws.front(), ExpectedDraw{"2019-05-14", 1, {9, 24, 27, 33, 40, 44, 48}, {41}, 504},
               "first");
    expectDraw(reading->draws.back(), ExpectedDraw{"2026-02-20", 1, {15, 16, 29, 31, 32, 45, 49}, {25}, 1211},
               "newest");
    EXPECT_EQ(
        reasonAt(*reading, 2),
        "a draw of the 7/49 + 1 bonus game of 2009-09-25 .. 2019-05-13, not of this 7/50 + 1 bonus game");
    EXPECT_EQ(reasonAt(*reading, 56), "sequence number 6 of draw 1211, not its main draw");
}

// The header's NUMBER DRAWN columns must match the game's main count from both sides. Too few
// columns would leave a number missing, and one too many would mean that a number of the draw is
// silently dropped.
TEST(LottoMaxResults, BclcFilesOfSixAndOfSevenNumbersAreNotTakenForOneAnother)
{
    EXPECT_EQ(
        readOfficialCsv(OfficialFormat::LottoMax, fixture("CA649.csv"), gameOf(kLottoMax)).message(),
        "line 1: BCLC's header has no column NUMBER DRAWN 7: the file is not of a game of seven numbers");
    EXPECT_EQ(
        readOfficialCsv(OfficialFormat::Bclc, fixture("CALOTTOMAX.csv"), gameOf({6, 49, 1})).message(),
        "line 1: BCLC's header has a column NUMBER DRAWN 7: the file is of a game of more than six numbers");
    EXPECT_EQ(
        readOfficialCsv(OfficialFormat::Bclc, fixture("CA649.csv"), gameOf({5, 49, 1})).message(),
        "line 1: BCLC's header has a column NUMBER DRAWN 6: the file is of a game of more than five numbers");
}

// The detection is given the bytes and not the file name. Lotto Max and 6/49 share BCLC's layout
// and still have to come out as different formats.
TEST(OfficialShapes, EachFileShowsItsFormat)
{
    const struct {
        const char* file;
        OfficialFormat format;
    } files[] = {
        {"USPOWERBALL_ny.csv", OfficialFormat::Ny},    {"USMEGAMILLIONS_ny.csv", OfficialFormat::Ny},
        {"EUROMILLIONS_fdj.csv", OfficialFormat::Fdj}, {"EUROMILLIONS_fdj_2016.csv", OfficialFormat::Fdj},
        {"CALOTTOMAX.csv", OfficialFormat::LottoMax},  {"CA649.csv", OfficialFormat::Bclc}};
    for (const auto& test : files) {
        EXPECT_EQ(detectCsvFormat(fixture(test.file)), test.format) << test.file;
    }
}

TEST(OfficialShapes, AStoredDrawMustHoldTheSameNumbersOfTheSecondDrumToo)
{
    const kw::DrawList stored{{"2026-08-05", {14, 20, 59, 60, 61}, {}, {25}}};
    // The main numbers are given in descending order on purpose: the merge must find them equal to
    // the stored ascending ones and add nothing.
    OfficialDraw same{"2026-08-05", 1, {61, 60, 59, 20, 14}, {}, 0, {}, {25}};
    ASSERT_TRUE(mergeOfficialDraws(stored, {same}).ok());
    EXPECT_TRUE(mergeOfficialDraws(stored, {same})->added.empty());
    // Only the second drum differs, 24 against 25. A comparison of the main numbers alone would
    // take this for the stored draw and hide the contradiction.
    OfficialDraw other = same;
    other.second = {24};
    EXPECT_EQ(
        mergeOfficialDraws(stored, {other}).message(),
        "the draw of 2026-08-05 is stored as 14 20 59 60 61 + 25, but the results give 14 20 59 60 61 + 24");
}

// A draw given twice is one draw whatever order each drum's numbers are given in, as both are stored
// ascending; other stars on the same date are another draw, which EuroMillions never holds.
TEST(OfficialShapes, ADrawGivenTwiceWithItsDrumsInAnotherOrderIsOneDraw)
{
    // The collector is fed directly, with the line numbers 2, 3 and 4 that its messages are to
    // name.
    DrawCollector collector(OfficialFormat::Fdj, gameOf(kEuroMillions), DrawCollector::Positions::Lines);
    OfficialDraw draw{"2026-05-19", 1, {3, 11, 24, 40, 48}, {}, 0, {}, {2, 9}};
    ASSERT_TRUE(collector.add(2, draw));
    draw.numbers = {48, 40, 24, 11, 3};
    draw.second = {9, 2};
    ASSERT_TRUE(collector.add(3, draw));
    draw.second = {2, 10};
    // add() accepts the contradicting draw as well; the refusal comes from finish(). A caller that
    // checks add() alone would miss it.
    ASSERT_TRUE(collector.add(4, draw));
    const kw::Expected<OfficialReading> reading = collector.finish();
    EXPECT_EQ(reading.message(), "line 4: the draw of 2026-05-19 is given again with other numbers (first on "
                                 "line 2); EuroMillions holds one draw a day");

    // A fresh collector, as the first one holds the contradiction. The draw still has its main
    // numbers in descending order from above, so the two lines differ only in the order of the
    // stars.
    DrawCollector twice(OfficialFormat::Fdj, gameOf(kEuroMillions), DrawCollector::Positions::Lines);
    draw.second = {2, 9};
    ASSERT_TRUE(twice.add(2, draw));
    draw.second = {9, 2};
    ASSERT_TRUE(twice.add(3, draw));
    const kw::Expected<OfficialReading> one = twice.finish();
    ASSERT_TRUE(one.ok()) << one.message();
    EXPECT_EQ(one->draws.size(), 1u);
    EXPECT_EQ(reasonAt(*one, 3), "repeats the draw of line 2");
}
