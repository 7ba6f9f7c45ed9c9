/*
 * Adds z, p and adjusted p to the frequency table of the numbers, then thins it to the rows that
 * stand out from chance. Table and figures are built separately from the same draws and joined by
 * position: row r holds the number r + 1, which needs the listing order. The thinning follows the
 * appending, since it works on a table that has the three added columns.
 */
#include "core/model/failure.h"
#include "core/statistics/figuretext.h"
#include "core/views/frequency/frequencyview.h"
#include "core/views/frequency/numberchance.h"
#include "views/frequencyfixture.h"

#include <gtest/gtest.h>

namespace kw::views {
namespace {

using kw::testing::columnTexts;
using kw::testing::workedExampleDraws;

ViewTable numbersTable(const DrawList& newestFirst)
{
    return buildFrequencyView(newestFirst, {ViewCode::FrequencyNumbers, {6, 49}, 0});
}

statistics::NumberStatistics figuresOf(const DrawList& draws)
{
    return statistics::numberStatistics(statistics::mainNumberCounts(draws, 49), int(draws.size()), 6);
}

// Thirty draws that each hold 49: far more often than the 6 in 49 of chance.
DrawList alwaysFortyNine()
{
    DrawList draws;
    // k + 4 ends at 34, so no draw holds 49 twice.
    for (std::uint8_t k = 1; k <= 30; ++k) {
        draws.push_back(kw::testing::makeDraw("2006-01-01", k, k + 1, k + 2, k + 3, k + 4, 49));
    }
    return draws;
}

TEST(NumberChanceTest, EachNumberGetsItsZItsPAndItsAdjustedPAfterTheNineColumns)
{
    const DrawList draws = workedExampleDraws();
    ViewTable table = numbersTable(draws);
    const statistics::NumberStatistics figures = figuresOf(draws);
    appendChanceColumns(table, figures);
    ASSERT_EQ(table.columnCount(), kFrequencyColumnCount + 3);
    EXPECT_EQ(table.column(9).heading, "z");
    EXPECT_EQ(table.column(10).heading, "p");
    EXPECT_EQ(table.column(11).heading, "Adjusted p");

    // 01 came in three of five draws, each holding it with the chance 6/49: z = (3 - 0.6122) / 0.7330,
    // and p the terms P(X = i) no larger than P(X = 3) = 0.0141387, those of 3, 4 and 5.
    EXPECT_EQ(table.cell(0, 0).text, "01");
    // The expected count is 5 x 6/49 = 0.6122, its deviation sqrt(0.6122 x 43/49) = 0.7330.
    EXPECT_EQ(table.cell(0, 9).text, "3.26");
    EXPECT_NEAR(*table.cell(0, 10).value, 0.0151527, 1e-7);
    EXPECT_EQ(table.cell(0, 10).text, "0.0152");
    for (int row = 0; row < 49; ++row) {
        const statistics::NumberFigures& number = figures.numbers[std::size_t(row)];
        EXPECT_EQ(table.cell(row, 10).text, statistics::significantText(number.p, 3)) << row;
        EXPECT_EQ(table.cell(row, 11).value, number.pHolm) << row;
        EXPECT_EQ(table.cell(row, 9).font, number.z < 0 ? kNegativeDifference : kBlack) << row;
        // Even 01, with the smallest p, comes to about 49 x 0.0152 = 0.74 once adjusted for 49
        // numbers.
        EXPECT_FALSE(table.cell(row, 11).bold) << "five draws show nothing beyond chance";
    }
    // A number never drawn: below what chance gives, in red; no count is as likely as none, so p = 1.
    EXPECT_EQ(table.cell(7, 9).text, "-0.84");
    EXPECT_EQ(table.cell(7, 10).text, "1");
}

TEST(NumberChanceTest, OnlyTheNumbersBeyondChanceAreKeptInTheirOrder)
{
    const DrawList draws = alwaysFortyNine();
    ViewTable table = numbersTable(draws);
    appendChanceColumns(table, figuresOf(draws));
    // 49 alone stands out. 35 to 48 never come, which has a chance of (43/49)^30 = 0.02 for each,
    // but that does not survive the adjustment over 49 numbers.
    EXPECT_TRUE(table.cell(48, 11).bold);
    // Set before the thinning to show that the note outlives it.
    table.setNote("the note");
    keepSignificantRows(table);
    EXPECT_EQ(columnTexts(table, 0), std::vector<std::string>{"49"});
    EXPECT_EQ(table.note(), "the note");

    ViewTable even = numbersTable(workedExampleDraws());
    appendChanceColumns(even, figuresOf(workedExampleDraws()));
    keepSignificantRows(even);
    // With nothing significant the rows go, but the twelve columns stay.
    EXPECT_EQ(even.rowCount(), 0);
    EXPECT_EQ(even.columnCount(), 12);
}

TEST(NumberChanceTest, ATableOfOtherRowsIsRefused)
{
    ViewTable oddCounts = buildFrequencyView(workedExampleDraws(), {ViewCode::FrequencyOddCount, {6, 49}, 0});
    // Seven odd counts cannot be matched with the figures of 49 numbers.
    EXPECT_THROW(appendChanceColumns(oddCounts, figuresOf(workedExampleDraws())), Failure);
    EXPECT_THROW(keepSignificantRows(oddCounts), Failure);
}

} // namespace
} // namespace kw::views
