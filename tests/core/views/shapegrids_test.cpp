// The Base and Advanced grids of games of five and seven numbers, of 90 numbers and of a second drum,
// against rows worked out by hand and absences counted here draw by draw.

#include "core/model/failure.h"
#include "core/views/advanced/advancedview.h"
#include "core/views/base/baseview.h"
#include "views/shapefixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kw::views {
namespace {

using kw::testing::kEuroMillions;
using kw::testing::kLottoMax;
using kw::testing::kPowerball;
using kw::testing::kSuperEnalotto;
using kw::testing::shapeDraw;
using kw::testing::shapeDraws;
using kw::testing::shownHeadings;
using kw::testing::shownTexts;
using Texts = std::vector<std::string>;

// Newest first.
const DrawList kPowerballDraws{shapeDraw("2024-01-03", {3, 11, 24, 40, 62}, {}, {17}),
                               shapeDraw("2024-01-01", {1, 2, 3, 34, 69}, {}, {26})};
// The older draw has the runs 3-4-5, 17-18 and 40-41, the newer one has no neighbours, so repeated
// and distinct spans are both covered.
const DrawList kLottoMaxDraws{shapeDraw("2024-01-05", {1, 6, 12, 20, 31, 46, 50}, {7}),
                              shapeDraw("2024-01-02", {3, 4, 5, 17, 18, 40, 41}, {22})};

// The 1 takes each draw in turn; a 2 would show every other one.
ViewTable base(ViewCode view, const DrawList& newestFirst, const GameShape& shape)
{
    return buildBaseView(newestFirst, {view, shape, 1});
}

// --- Base ----------------------------------------------------------------------------------------

struct BaseCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // characters allowed in an identifier.
    const char* name;
    ViewCode view;
    GameShape shape;
    // Points to one of the lists above, which live as long as the program, so copying a case does
    // not copy its draws.
    const DrawList* draws;
    // Visible columns only. The padding spaces belong to the headings and texts and are compared
    // with them.
    Texts headings;
    std::vector<Texts> rows; ///< top (the oldest draw) to bottom
};

// Needs no set-up of its own; it only ties the cases to the test body below.
class ShapeBaseView : public ::testing::TestWithParam<BaseCase> {};

// Builds the grid of one case and compares its headings and then its rows, in shown columns only,
// so a column that is hidden or shown by mistake shifts the lists and fails. The row count is
// asserted first because the loop indexes the expected rows by the grid's row.
TEST_P(ShapeBaseView, ShowsTheMainNumbersBonusAndSecondDrumBesideTheMetricsOfK)
{
    const BaseCase& c = GetParam();
    const ViewTable table = base(c.view, *c.draws, c.shape);
    EXPECT_EQ(shownHeadings(table), c.headings);
    ASSERT_EQ(table.rowCount(), static_cast<int>(c.rows.size()));
    for (int row = 0; row < table.rowCount(); ++row)
        EXPECT_EQ(shownTexts(table, row), c.rows[static_cast<std::size_t>(row)]) << "row " << row;
}

// Traced by hand: 1, 2, 3, 34, 69 have the nine distinct differences 1, 2, 31, 32, 33, 35, 66, 67,
// 68, so AC is 9 - 4 = 5. A sum of 128 gives the average (128 + 3) div 7 = 18. The spans 1, 1, 12,
// 1, 22, 1 hold three different values, hence an Adjacent Span Count of 3.
INSTANTIATE_TEST_SUITE_P(
    FiveAndSeven, ShapeBaseView,
    ::testing::Values(
        // Powerball: big above 34; 1 counts as prime; AC = distinct differences - 4.
        BaseCase{
            "PowerballOverview",
            ViewCode::BaseAnalysis,
            kPowerball,
            &kPowerballDraws,
            {"Date", "Numbers", "2nd Drum", " Sum ", " O/E ", " B/S ", "Prime", "Min Num", "Max Num",
             "Max Span", " AC ", " Serial Num ", " Same Units "},
            {{"24-01-01", "01 02 03 34 69", "26", "109", "3:2", "1:4", "3", "1", "69", "68", "5", "1,2,3",
              ""},
             {"24-01-03", "03 11 24 40 62", "17", "140", "2:3", "2:3", "2", "3", "62", "59", "6", "", ""}}},
        // Lotto Max: the average of seven is (sum + 3) div 7.
        BaseCase{"LottoMaxSum",
                 ViewCode::BaseSum,
                 kLottoMax,
                 &kLottoMaxDraws,
                 {"Date", "Numbers", "Bonus", " Sum ", "Sum O/E", "Sum 012", "Average", "Avr O/E", "Avr 012"},
                 {{"24-01-02", "03 04 05 17 18 40 41", "22", "128", "  E", "    2", "18", "  E", "0    "},
                  {"24-01-05", "01 06 12 20 31 46 50", "07", "166", "  E", "  1  ", "24", "  E", "0    "}}},
        BaseCase{"LottoMaxOddEven",
                 ViewCode::BaseOddEven,
                 kLottoMax,
                 &kLottoMaxDraws,
                 {"Date", "Numbers", "Bonus", "     Odd      ", "     Even     ", " O/E ", "Sum of Odd",
                  "Sum of Even"},
                 {{"24-01-02", "03 04 05 17 18 40 41", "22", " 3,5,17,41      ", " 4,18,40        ", "4:3",
                   "66", "62"},
                  {"24-01-05", "01 06 12 20 31 46 50", "07", " 1,31           ", " 6,12,20,46,50  ", "2:5",
                   "32", "134"}}},
        // Six spans of seven numbers.
        BaseCase{
            "LottoMaxAdjacentSpans",
            ViewCode::BaseAdjacentSpan,
            kLottoMax,
            &kLottoMaxDraws,
            {"Date", "Numbers", "Bonus", " Adjacent Span ", "Max. Adjacent Span", "Min. Adjacent Span",
             "Max. Span", "Adjacent Span Count"},
            {{"24-01-02", "03 04 05 17 18 40 41", "22", "01   01   12   01   22   01", "22", "1", "38", "3"},
             {"24-01-05", "01 06 12 20 31 46 50", "07", "05   06   08   11   15   04", "15", "4", "49",
              "6"}}},
        // Lotto Max of 50: the bands are 1..17, 18..33 and 34..50.
        BaseCase{"LottoMaxBands",
                 ViewCode::BaseSmallMiddleLarge,
                 kLottoMax,
                 &kLottoMaxDraws,
                 {"Date", "Numbers", "Bonus", "    Large    ", "    Middle   ", "    Small    ", "L/M/S",
                  "Sum of L", "Sum of M", "Sum of S"},
                 {{"24-01-02", "03 04 05 17 18 40 41", "22", " 40,41        ", " 18           ",
                   " 3,4,5,17     ", "2:1:4", "81", "18", "29"},
                  {"24-01-05", "01 06 12 20 31 46 50", "07", " 46,50        ", " 20,31        ",
                   " 1,6,12       ", "2:2:3", "96", "51", "19"}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Compares widths between two shapes instead of fixing them, so the test holds when the sizes
// themselves change.
TEST(ShapeBaseView, SizesEveryColumnOfAnotherShapeToItsTexts)
{
    const ViewTable seven = base(ViewCode::BaseAdjacentSpan, kLottoMaxDraws, kLottoMax);
    // Built without draws: the pick-six widths do not depend on any row being there.
    const ViewTable six = buildBaseView({}, {ViewCode::BaseAdjacentSpan, {6, 49}, 1});
    // Seven numbers need more room than the six of the pick-six grid, six spans more than five.
    EXPECT_GT(seven.column(1).width, six.column(1).width);
    // The spans stand one column further right in the grid of seven, so its column 4 is compared
    // with column 3 of the six.
    EXPECT_GT(seven.column(4).width, six.column(3).width);
    for (const ViewColumn& column : seven.columns())
        EXPECT_GT(column.width, 0) << column.heading;
}

// Worked by hand: the sum is 283, five numbers are odd, and 61, 77 and 90 are big. The 15
// differences hold 12 distinct values, and less 5 for six numbers that makes an AC of 7. 17 and 77
// share the units digit 7.
TEST(ShapeBaseView, ASixNumberGameOfNinetyShowsItsBonusAndSecondDrum)
{
    const DrawList draws{shapeDraw("2024-02-01", {5, 17, 33, 61, 77, 90}, {12}, {44})};
    const ViewTable table = base(ViewCode::BaseAnalysis, draws, kSuperEnalotto);
    // Counts hidden columns too: a game with both a bonus and a second drum has one column more
    // than the constant.
    ASSERT_EQ(table.columnCount(), kBaseColumnCount + 1);
    // 90 numbers: big above 45, 61, 71, 73, 79, 83 and 89 on the prime list.
    EXPECT_EQ(shownTexts(table, 0), (Texts{"24-02-01", "05 17 33 61 77 90", "12", "44", "283", "5:1", "3:3",
                                           "3", "5", "90", "85", "7", "", "17,77"}));
}

// The message has to name the date of the draw that does not fit, here the first of the list. FAIL
// is reached only if nothing was thrown.
TEST(ShapeBaseView, RefusesADrawOfAnotherShape)
{
    try {
        base(ViewCode::BaseAnalysis, kPowerballDraws, kLottoMax);
        FAIL() << "a draw of five numbers in a view of seven";
    } catch (const Failure& failure) {
        EXPECT_NE(failure.message().find("2024-01-03"), std::string::npos) << failure.message();
    }
}

// --- Advanced ------------------------------------------------------------------------------------

/// The absences of the view's values as the grid counts them, worked out here: in each row, "v" for
/// a value the draw has, else the draws since it last had it (or since the range began).
std::vector<Texts> absences(const DrawList& oldestFirst, int first, int last,
                            std::vector<int> (*valuesOf)(const Draw&))
{
    std::vector<Texts> rows;
    // One counter per value, starting at 0, so a value absent from the first draw already shows 1
    // in the first row.
    std::vector<int> since(static_cast<std::size_t>(last - first + 1), 0);
    // The counters carry over from draw to draw, so the list must be oldest first.
    for (const Draw& draw : oldestFirst) {
        const std::vector<int> values = valuesOf(draw);
        Texts row;
        for (int v = first; v <= last; ++v) {
            // A reference, so that the new count is kept for the next draw.
            int& count = since[static_cast<std::size_t>(v - first)];
            const bool hit = std::find(values.begin(), values.end(), v) != values.end();
            // A hit resets the count and the cell shows the value itself. A value 5 that is drawn
            // and then missed twice gives 5, 1, 2 down its column.
            count = hit ? 0 : count + 1;
            row.push_back(std::to_string(hit ? v : count));
        }
        rows.push_back(row);
    }
    return rows;
}

// Widens the stored bytes to int, so that absences can compare them with its int values.
std::vector<int> mainNumbersOf(const Draw& draw)
{
    return {draw.numbers.begin(), draw.numbers.end()};
}

// The same for the second drum, whose numbers are counted apart from the main ones.
std::vector<int> secondNumbersOf(const Draw& draw)
{
    return {draw.second.begin(), draw.second.end()};
}

// A metric has one value per draw, so the list holds one entry and each row has a single hit. n %
// 2 is 1 for odd numbers and so counts as true.
std::vector<int> oddCountOf(const Draw& draw)
{
    return {static_cast<int>(
        std::count_if(draw.numbers.begin(), draw.numbers.end(), [](int n) { return n % 2; }))};
}

// One view of one game, with the range of its values and the function that reads them from a draw.
struct AdvancedCase {
    const char* name;
    ViewCode view;
    GameShape shape;
    // Both ends of the range are included, so 0 to 7 makes eight value columns.
    int first;
    int last;
    // Headings of the first and last value column, with their padding as shown.
    std::string firstHeading;
    std::string lastHeading;
    // A plain function pointer; it goes to absences and gives the values a draw hits in this view.
    std::vector<int> (*valuesOf)(const Draw&);
};

// Adds nothing to the base class; the cases come from the instantiation below.
class ShapeAdvancedView : public ::testing::TestWithParam<AdvancedCase> {};

// Compares the whole grid with a separate count over the same draws, so the figures are not taken
// from the code under test.
TEST_P(ShapeAdvancedView, HasAColumnPerValueOfTheGameAndCountsEachAbsence)
{
    const AdvancedCase& c = GetParam();
    DrawList oldestFirst = shapeDraws(60, c.shape);
    // shapeDraws returns the newest draw first, while the Advanced view and absences both count
    // forward from the oldest.
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    const ViewTable table = buildAdvancedView(oldestFirst, {c.view, c.shape});
    const int values = c.last - c.first + 1;
    // A view with few values still has kAdvancedColumnCount columns, and the spare ones are
    // hidden; a game with more values gets a wider table.
    ASSERT_EQ(table.columnCount(), std::max(kAdvancedColumnCount, 2 + values));
    const Texts headings = shownHeadings(table);
    // Two columns stand before the values, so the first value is at index 2. The size is asserted
    // before that index is used.
    ASSERT_EQ(headings.size(), static_cast<std::size_t>(2 + values));
    EXPECT_EQ(headings[2], c.firstHeading);
    EXPECT_EQ(headings.back(), c.lastHeading);

    const std::vector<Texts> expected = absences(oldestFirst, c.first, c.last, c.valuesOf);
    for (int row = 0; row < table.rowCount(); ++row) {
        const Texts shown = shownTexts(table, row);
        // Skips the two leading columns. It asserts because one wrong count runs on into the
        // following rows and would repeat the same error.
        ASSERT_EQ(Texts(shown.begin() + 2, shown.end()), expected[static_cast<std::size_t>(row)])
            << "row " << row;
    }
}

// The cases run from 8 to 90 value columns, over main numbers, second drums of 26 and 12 and a
// metric that starts at 0, so the step from value to column is tried with both first values.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeAdvancedView,
                         ::testing::Values(AdvancedCase{"PowerballNumbers", ViewCode::AdvancedNumbers,
                                                        kPowerball, 1, 69, "01", "69", mainNumbersOf},
                                           AdvancedCase{"NinetyNumbers", ViewCode::AdvancedNumbers,
                                                        kSuperEnalotto, 1, 90, "01", "90", mainNumbersOf},
                                           AdvancedCase{"LottoMaxOddCount", ViewCode::AdvancedOddCount,
                                                        kLottoMax, 0, 7, "  0  ", "  7  ", oddCountOf},
                                           AdvancedCase{"PowerballSecondDrum", ViewCode::AdvancedSecondDrum,
                                                        kPowerball, 1, 26, "01", "26", secondNumbersOf},
                                           AdvancedCase{"LuckyStars", ViewCode::AdvancedSecondDrum,
                                                        kEuroMillions, 1, 12, "01", "12", secondNumbersOf}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Like AdvancedCase without the counting: only the two outer headings are checked.
struct RangeCase {
    ViewCode view;
    GameShape shape;
    std::string firstHeading;
    std::string lastHeading;
};

// The largest AC comes from the count of differences: seven numbers have C(7,2) = 21, less 6 makes
// 15. The smallest span of seven is 7 - 1 = 6, the largest 50 - 1 = 49. A prime count of five
// numbers runs from 0 to 5.
TEST(ShapeAdvancedView, TheMetricsOfKNumbersHaveTheirColumns)
{
    // AC of seven: 0..15; spans of seven of 50: 6..49; averages of seven of 50: (28 + 3) div 7 = 4 to
    // (329 + 3) div 7 = 47; five of 69 span 4..68.
    for (const RangeCase& c : {RangeCase{ViewCode::AdvancedAcValue, kLottoMax, "  0  ", "  15  "},
                               RangeCase{ViewCode::AdvancedMaxSpan, kLottoMax, " 6", "49"},
                               RangeCase{ViewCode::AdvancedAverage, kLottoMax, " 4", "47"},
                               RangeCase{ViewCode::AdvancedMaxSpan, kPowerball, " 4", "68"},
                               RangeCase{ViewCode::AdvancedPrimeCount, kPowerball, "  0  ", "  5  "}}) {
        // Built without draws, so the columns must follow from the shape alone.
        const Texts headings = shownHeadings(buildAdvancedView({}, {c.view, c.shape}));
        // Asserted because index 2 is read next; two headings alone would mean a view without
        // values.
        ASSERT_GT(headings.size(), 2u);
        EXPECT_EQ(headings[2], c.firstHeading) << numberOf(c.view);
        EXPECT_EQ(headings.back(), c.lastHeading) << numberOf(c.view);
    }
}

// In this view column 1 holds the second drum's numbers in place of the main ones.
TEST(ShapeAdvancedView, TheSecondDrumsViewShowsItsNumbersAndIsRefusedWithoutOne)
{
    // The shared list is newest first, so its two draws are handed over in reverse.
    const ViewTable table = buildAdvancedView({kPowerballDraws[1], kPowerballDraws[0]},
                                              {ViewCode::AdvancedSecondDrum, kPowerball});
    EXPECT_EQ(table.cell(0, 1).text, "26");
    EXPECT_EQ(table.cell(1, 1).text, "17");
    // Value v stands in column 2 + (v - 1), so 17 is in column 18; a drawn value is set in bold.
    EXPECT_TRUE(table.cell(1, 2 + 16).bold);
    // Lotto Max has no second drum. The view is refused from the shape, before any draw is looked
    // at.
    EXPECT_THROW(buildAdvancedView({}, {ViewCode::AdvancedSecondDrum, kLottoMax}), Failure);
}

} // namespace
} // namespace kw::views
