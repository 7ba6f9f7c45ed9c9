// The frequency tables and the pair tables of games of five and seven numbers and of a second drum,
// against counts and chances worked out here from the draws and the binomial coefficients alone.

#include "core/model/failure.h"
#include "core/statistics/binomialtest.h"
#include "core/views/frequency/frequencyview.h"
#include "core/views/pairs/pairchance.h"
#include "core/views/pairs/pairtally.h"
#include "core/views/pairs/pairview.h"
#include "views/frequencyfixture.h"
#include "views/shapefixture.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kw::views {
namespace {

using kw::testing::choose;
using kw::testing::columnTexts;
using kw::testing::kEuroMillions;
using kw::testing::kLottoMax;
using kw::testing::kPowerball;
using kw::testing::rowTexts;
using kw::testing::shapeDraw;
using kw::testing::shapeDraws;
using Texts = std::vector<std::string>;

// Takes the share as a fraction, not as a percentage, and leaves the rounding to printf: 1/3 with
// 2 decimals gives "33.33%".
std::string percent(double share, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f%%", decimals, share * 100);
    return text;
}

// Pads with a zero to two digits, as the tables write their numbers: 7 becomes "07" and 50 stays
// "50".
std::string twoDigitText(int n)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The order of the draws matters: misses are counted from index 0, which has to be the newest
// draw.
ViewTable frequency(ViewCode view, const DrawList& newestFirst, const GameShape& shape)
{
    return buildFrequencyView(newestFirst, {view, shape, 0});
}

// --- frequency tables ----------------------------------------------------------------------------

TEST(ShapeFrequency, EachNumberOfFiveOf69IsDrawnInFiveOf69Draws)
{
    const DrawList draws = shapeDraws(40, kPowerball);
    const ViewTable table = frequency(ViewCode::FrequencyNumbers, draws, kPowerball);
    ASSERT_EQ(table.rowCount(), 69);
    for (int n = 1; n <= 69; ++n) {
        int amount = 0;
        // -1 means not met yet. As index 0 is the newest draw, the index of the first hit is also
        // the number of draws since the number last came.
        int nowMiss = -1;
        for (std::size_t i = 0; i < draws.size(); ++i) {
            const auto& numbers = draws[i].numbers;
            if (std::find(numbers.begin(), numbers.end(), n) != numbers.end()) {
                ++amount;
                // Only the first hit sets the miss; later hits are older draws and must not
                // overwrite it.
                if (nowMiss < 0)
                    nowMiss = static_cast<int>(i);
            }
        }
        // The rows run through the numbers in ascending order without gaps, so number 1 is in row
        // 0 and number 69 in row 68.
        const int row = n - 1;
        EXPECT_EQ(table.cell(row, kFrequencyValueColumn).text, twoDigitText(n));
        EXPECT_EQ(table.cell(row, kFrequencyAmountColumn).text, std::to_string(amount)) << n;
        // The base is the 40 draws, not the 200 numbers in them, so the percentages of all rows
        // add up to about 500%. 40.0 keeps the division from being a whole-number one.
        EXPECT_EQ(table.cell(row, kFrequencyPercentColumn).text, percent(amount / 40.0, 2)) << n;
        // 5 / 69 = 0.07246, the same for every number whatever the draws hold.
        EXPECT_EQ(table.cell(row, kFrequencyProbabilityColumn).text, "7.25%");
        // A number missing from all draws has missed every one of them, hence 40 and not -1.
        EXPECT_EQ(table.cell(row, kFrequencyNowMissColumn).text, std::to_string(nowMiss < 0 ? 40 : nowMiss))
            << n;
    }
}

// One table to check by its closed form. values and shares run in parallel, one entry per expected
// row in table order, so both must be filled in the same loop. The name becomes part of the test
// name and may hold only letters, digits and underscores.
struct ChanceCase {
    const char* name;
    ViewCode view;
    GameShape shape;
    Texts values;
    // Fractions of 1; percent() turns them into the text of the cell.
    std::vector<double> shares;
    int decimals;
};

/// Every k-subset count of the rows, from closed forms: the odd numbers of 1..50 are 25, of 1..69 35;
/// the residues mod 3 of 1..69 are 23 each.
std::vector<ChanceCase> chanceCases()
{
    std::vector<ChanceCase> cases;
    ChanceCase odd{"SevenOf50OddCounts", ViewCode::FrequencyOddCount, kLottoMax, {}, {}, 2};
    // k odd numbers come from the 25 odd ones and the other 7 - k from the 25 even ones. For k = 0
    // that is C(25, 7) / C(50, 7) = 480700 / 99884400, shown as "0.48%".
    for (int k = 0; k <= 7; ++k) {
        odd.values.push_back(std::to_string(k) + "O/" + std::to_string(7 - k) + "E");
        odd.shares.push_back(choose(25, k) * choose(25, 7 - k) / choose(50, 7));
    }
    cases.push_back(odd);
    ChanceCase big{"FiveOf69BigCounts", ViewCode::FrequencyBigCount, kPowerball, {}, {}, 2};
    // 69 is odd, so the halves differ: 35 numbers count as big and 34 as small. Swapping the two
    // would change the shares.
    for (int k = 0; k <= 5; ++k) {
        big.values.push_back(std::to_string(k) + "B/" + std::to_string(5 - k) + "S");
        big.shares.push_back(choose(35, k) * choose(34, 5 - k) / choose(69, 5));
    }
    cases.push_back(big);
    ChanceCase types{"FiveOf69Types", ViewCode::FrequencyType012, kPowerball, {}, {}, 2};
    // The third count is what remains of five, so the inner loop stops at c0 + c1 = 5. This gives
    // 21 rows, from "005" to "500", with the first count changing slowest.
    for (int c0 = 0; c0 <= 5; ++c0) {
        for (int c1 = 0; c0 + c1 <= 5; ++c1) {
            types.values.push_back(std::to_string(c0) + std::to_string(c1) + std::to_string(5 - c0 - c1));
            // For "221" this is C(23, 2) x C(23, 2) x 23 / C(69, 5) = 1472207 / 11238513, shown as
            // "13.10%".
            types.shares.push_back(choose(23, c0) * choose(23, c1) * choose(23, 5 - c0 - c1) / choose(69, 5));
        }
    }
    cases.push_back(types);
    ChanceCase largest{"SevenOf50LargestNumbers", ViewCode::FrequencyMaxNumber, kLottoMax, {}, {}, 3};
    ChanceCase smallest{"SevenOf50SmallestNumbers", ViewCode::FrequencyMinNumber, kLottoMax, {}, {}, 3};
    // Six smaller numbers must fit below the largest, so it is at least 7 and the six come from
    // the v - 1 numbers below it. For v = 50 the share is C(49, 6) / C(50, 7) = 7 / 50, or
    // "14.000%".
    for (int v = 7; v <= 50; ++v) {
        largest.values.push_back(twoDigitText(v));
        largest.shares.push_back(choose(v - 1, 6) / choose(50, 7));
    }
    // The mirror case: six numbers must fit above the smallest, so it is at most 44, where C(6, 6)
    // leaves a single combination.
    for (int v = 1; v <= 44; ++v) {
        smallest.values.push_back(twoDigitText(v));
        smallest.shares.push_back(choose(50 - v, 6) / choose(50, 7));
    }
    cases.push_back(largest);
    cases.push_back(smallest);
    return cases;
}

class ShapeFrequencyChance : public ::testing::TestWithParam<ChanceCase> {};

// Builds each table without any draws, which shows that the rows and their probabilities come from
// the shape alone. Whole columns are compared, so a missing, extra or misplaced row fails as well
// as a wrong share.
TEST_P(ShapeFrequencyChance, ListsTheValuesOfKNumbersWithTheirExactShares)
{
    const ChanceCase& c = GetParam();
    const ViewTable table = frequency(c.view, {}, c.shape);
    EXPECT_EQ(columnTexts(table, kFrequencyValueColumn), c.values);
    Texts shares;
    for (const double share : c.shares)
        shares.push_back(percent(share, c.decimals));
    EXPECT_EQ(columnTexts(table, kFrequencyProbabilityColumn), shares);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeFrequencyChance, ::testing::ValuesIn(chanceCases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ShapeFrequency, ListsOnlyTheValuesTheDrawsOfTheGameCanHave)
{
    // Runs of five numbers: never one number alone; seven numbers have patterns of seven.
    EXPECT_EQ(columnTexts(frequency(ViewCode::FrequencySerialCount, {}, kPowerball), kFrequencyValueColumn),
              (Texts{"0", "2", "3", "4", "5"}));
    const Texts patterns =
        columnTexts(frequency(ViewCode::FrequencySmallMiddleLarge, {}, kLottoMax), kFrequencyValueColumn);
    // Seven numbers split over three bands in C(9, 2) = 36 ways; six numbers would give only 28.
    ASSERT_EQ(patterns.size(), 36u);
    EXPECT_EQ(patterns.front(), "0S0M7L");
    EXPECT_EQ(patterns.back(), "7S0M0L");
}

TEST(ShapeFrequency, TheSecondDrumsNumbersAreATableOfTheirOwn)
{
    // Newest first; the Lucky Stars of three draws.
    const DrawList draws{shapeDraw("2024-01-05", {5, 12, 23, 34, 45}, {}, {2, 9}),
                         shapeDraw("2024-01-02", {1, 2, 3, 4, 5}, {}, {2, 11}),
                         shapeDraw("2024-01-01", {6, 7, 8, 9, 10}, {}, {3, 9})};
    const ViewTable table = frequency(ViewCode::FrequencySecondDrum, draws, kEuroMillions);
    ASSERT_EQ(table.rowCount(), 12);
    EXPECT_EQ(table.column(kFrequencyValueColumn).heading, "2nd Drum");
    // Never drawn: the cells that need a hit show "-", while the longest and the current miss both
    // cover all three draws. The probability is 2 / 12, and the difference is the percentage less
    // that.
    EXPECT_EQ(rowTexts(table, 0), (Texts{"01", "0", "0.00%", "16.67%", "-16.67%", "-", "3", "-", "3"}));
    // From the oldest draw on, 02 misses one draw, then comes twice running. The misses before its
    // hits are 1 and 0: mean 0.5, longest 1, latest 0, and none since.
    EXPECT_EQ(rowTexts(table, 1), (Texts{"02", "2", "66.67%", "16.67%", "50.00%", "0.5", "1", "0", "0"}));
    // 03 came in the oldest draw only, so no miss precedes its hit. The two draws since count in
    // the last cell but not in the longest miss.
    EXPECT_EQ(rowTexts(table, 2), (Texts{"03", "1", "33.33%", "16.67%", "16.67%", "0.0", "0", "0", "2"}));
    EXPECT_EQ(rowTexts(table, 8), (Texts{"09", "2", "66.67%", "16.67%", "50.00%", "0.5", "1", "1", "0"}));
    EXPECT_EQ(rowTexts(table, 10), (Texts{"11", "1", "33.33%", "16.67%", "16.67%", "1.0", "1", "1", "1"}));
    // One number of 26: each has one draw in 26.
    EXPECT_EQ(
        frequency(ViewCode::FrequencySecondDrum, {}, kPowerball).cell(25, kFrequencyProbabilityColumn).text,
        "3.85%");
    // A shape without a second drum is refused; it does not yield an empty table.
    EXPECT_THROW(frequency(ViewCode::FrequencySecondDrum, {}, kLottoMax), Failure);
}

// --- pair tables ---------------------------------------------------------------------------------

/// How many of the draws hold every number of the set, counted here.
template <class Numbers> int holding(const DrawList& draws, Numbers (*of)(const Draw&), const PairRow& row)
{
    int amount = 0;
    for (const Draw& draw : draws) {
        const Numbers numbers = of(draw);
        bool all = true;
        // Only the first size entries of the row are looked at, so the same loop serves pairs and
        // triples.
        for (int i = 0; i < row.size; ++i)
            all = all &&
                  std::find(numbers.begin(), numbers.end(), row.numbers[std::size_t(i)]) != numbers.end();
        amount += all ? 1 : 0;
    }
    return amount;
}

// Wraps the member in a function, so that holding() can be given either drum although the two have
// different types.
MainNumbers mainOf(const Draw& draw)
{
    return draw.numbers;
}

SecondNumbers secondOf(const Draw& draw)
{
    return draw.second;
}

// One drum and set size. rows is C(N, size), for instance C(69, 2) = 2346 and C(50, 3) = 19600,
// since sets that were never drawn are listed too.
struct PairCase {
    const char* name;
    GameShape shape;
    Drum drum;
    int size;
    std::size_t rows;
    double chance; ///< that a draw holds a given set: C(N - s, k - s) / C(N, k)
};

class ShapePairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(ShapePairs, CountEverySetOfTheDrumAndExpectWhatChanceGives)
{
    const PairCase& c = GetParam();
    const DrawList draws = shapeDraws(30, c.shape);
    const Pick pick = c.drum == Drum::Main ? c.shape.main() : c.shape.second();
    // The 0 asks for all sets of the drum; a number in its place keeps only the sets with that
    // number.
    const std::vector<PairRow> rows = tallyPairs(draws, {pick, c.size, 0, c.drum});
    ASSERT_EQ(rows.size(), c.rows);
    int counted = 0;
    for (const PairRow& row : rows) {
        const int amount = c.drum == Drum::Main ? holding(draws, mainOf, row) : holding(draws, secondOf, row);
        ASSERT_EQ(row.amount, amount) << pairText(row);
        counted += amount;
        EXPECT_NEAR(row.expected, 30 * c.chance, 1e-9) << pairText(row);
    }
    // Each draw holds C(k, size) of the sets.
    EXPECT_EQ(counted, 30 * static_cast<int>(choose(pick.count, c.size)));
}

// The chances are the shortened form of the quotient of binomials, k(k - 1).. over N(N - 1)... The
// leading factor is a double, as whole-number division would give 0.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapePairs,
    ::testing::Values(PairCase{"PowerballPairs", kPowerball, Drum::Main, 2, 2346, 5.0 * 4 / (69 * 68)},
                      PairCase{"LottoMaxTriples", kLottoMax, Drum::Main, 3, 19600,
                               7.0 * 6 * 5 / (50 * 49 * 48)},
                      PairCase{"LuckyStarPairs", kEuroMillions, Drum::Second, 2, 66, 1.0 / 66}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ShapePairs, TheExpectedCountOfAPairIsWrittenFromKOfN)
{
    const DrawList draws = shapeDraws(2, kPowerball);
    const std::vector<PairRow> rows = tallyPairs(draws, {kPowerball.main(), 2, 0, Drum::Main});
    // 2 x C(67, 3) / C(69, 5) = 2 x 20 / 4692.
    EXPECT_EQ(fourDecimals(rows.front().expected), "0.0085");
    // The chance is kept as two whole counts, not reduced: 1712304 / 99884400 equals 7 x 6 / (50 x
    // 49).
    const PairChance chance = pairChance(kLottoMax.main(), 2);
    EXPECT_EQ(chance.sets, 1712304);   // C(48, 5)
    EXPECT_EQ(chance.draws, 99884400); // C(50, 7)
}

TEST(ShapePairs, ThePValuesOfAPairOfKNumbersTestItsOwnChance)
{
    const DrawList draws = shapeDraws(50, kLottoMax);
    const std::vector<PairRow> rows = tallyPairs(draws, {kLottoMax.main(), 2, 0, Drum::Main});
    const std::vector<double> pValues = pairPValues(rows, kLottoMax.main());
    ASSERT_EQ(pValues.size(), rows.size());
    // Checks every 97th of the 1225 pairs. The p-values must stand in the order of the rows, and
    // the test uses 50 draws with the chance 42 / 2450 of a pair among seven numbers.
    for (std::size_t i = 0; i < rows.size(); i += 97)
        EXPECT_DOUBLE_EQ(pValues[i], statistics::binomialTestP(rows[i].amount, 50, 7.0 * 6 / (50 * 49)));
}

TEST(ShapePairs, TheSecondDrumsPairsNeedTwoOfItsNumbers)
{
    // A drum that gives one number cannot hold a pair, nor one that gives two a triple. The
    // refusal does not wait for draws, as the list is empty here.
    EXPECT_THROW(tallyPairs({}, {kPowerball.second(), 2, 0, Drum::Second}), Failure);
    EXPECT_THROW(tallyPairs({}, {kEuroMillions.second(), 3, 0, Drum::Second}), Failure);
    EXPECT_THROW(buildPairView({}, {ViewCode::SecondDrumPairs, kPowerball, 1, 0}), Failure);
    EXPECT_THROW(buildPairView({}, {ViewCode::SecondDrumPairs, kLottoMax, 1, 0}), Failure);
    const ViewTable stars = buildPairView({}, {ViewCode::SecondDrumPairs, kEuroMillions, 1, 0});
    // C(12, 2) = 66 pairs are listed even with no draws, in ascending order, so the last joins the
    // two highest numbers.
    ASSERT_EQ(stars.rowCount(), 66);
    EXPECT_EQ(stars.cell(65, 0).text, "11-12");
}

TEST(ShapePairs, TheCompanionsOfANumberAbove60)
{
    const std::vector<PairRow> rows =
        tallyPairs(shapeDraws(10, kPowerball), {kPowerball.main(), 2, 65, Drum::Main});
    // 65 pairs with each of the other 68 numbers, never with itself.
    ASSERT_EQ(rows.size(), 68u);
    EXPECT_EQ(pairText(rows.back()), "65-69");
}

} // namespace
} // namespace kw::views
