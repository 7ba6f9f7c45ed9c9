#include "core/model/failure.h"
#include "core/views/frequency/frequencyorder.h"
#include "core/views/frequency/frequencyview.h"
#include "core/views/pairs/heatscale.h"
#include "core/views/pairs/paircolumns.h"
#include "core/views/pairs/pairview.h"
#include "core/views/rowsort.h"
#include "core/views/viewcodes.h"

#include <gtest/gtest.h>

using namespace kw::views;

namespace {

kw::Draw draw(kw::Combination numbers)
{
    kw::Draw made;
    made.numbers = numbers;
    return made;
}

std::vector<std::string> column(const ViewTable& table, int c)
{
    std::vector<std::string> texts;
    for (int row = 0; row < table.rowCount(); ++row) {
        texts.push_back(table.cell(row, c).text);
    }
    return texts;
}

// Newest first: 1-2 is in both draws, 1-7 in the older one only.
const kw::DrawList kTwoDraws = {draw({1, 2, 3, 4, 5, 6}), draw({1, 2, 7, 8, 9, 10})};

} // namespace

TEST(PairView, ListsPairsTriplesAndCompanionsAsThePairsCommandDoes)
{
    ViewTable pairs = buildPairView(kTwoDraws, {ViewCode::Pairs, {6, 10}, 1, 0});
    ASSERT_EQ(pairs.rowCount(), 45);
    EXPECT_EQ(pairs.column(0).heading, "Pair");
    // 01-02: both draws; C(8,4)/C(10,6) = 70/210 of a draw each, 0.6667 in two.
    EXPECT_EQ(pairs.cell(0, 0).text, "01-02");
    EXPECT_EQ(pairs.cell(0, 1).text, "2");
    EXPECT_EQ(pairs.cell(0, 2).text, "0.6667");
    EXPECT_EQ(pairs.cell(0, 3).text, "1.3333");
    EXPECT_EQ(pairs.cell(0, 3).font, kBlack);
    // 01-07: the older draw only, so missed once now; 05-07 not at all: red.
    EXPECT_EQ(pairs.cell(5, 0).text, "01-07");
    EXPECT_EQ(pairs.cell(5, 4).text, "1");
    EXPECT_EQ(pairs.cell(31, 0).text, "05-07");
    EXPECT_EQ(pairs.cell(31, 3).text, "-0.6667");
    EXPECT_EQ(pairs.cell(31, 3).font, kNegativeDifference);

    const ViewTable triples = buildPairView(kTwoDraws, {ViewCode::Triples, {6, 10}, 1, 0});
    EXPECT_EQ(triples.rowCount(), 120);
    EXPECT_EQ(triples.column(0).heading, "Triple");
    EXPECT_EQ(triples.cell(0, 0).text, "01-02-03");

    const ViewTable companions = buildPairView(kTwoDraws, {ViewCode::Companions, {6, 10}, 7, 0});
    EXPECT_EQ(column(companions, 0), (std::vector<std::string>{"01-07", "02-07", "03-07", "04-07", "05-07",
                                                               "06-07", "07-08", "07-09", "07-10"}));
    EXPECT_THROW(buildPairView(kTwoDraws, {ViewCode::FrequencyNumbers, {6, 10}, 1, 0}), kw::Failure);
}

TEST(PairView, TheFrequencyOrdersAndTheHeadingsOrderAPairTable)
{
    // Order 2 is a pair table's Expected, alike for all: the listing order stays.
    ViewTable table = buildPairView(kTwoDraws, {ViewCode::Pairs, {6, 10}, 1, 2});
    EXPECT_EQ(table.cell(0, 0).text, "01-02");
    table = buildPairView(kTwoDraws, {ViewCode::Pairs, {6, 10}, 1, 1});
    EXPECT_EQ(table.cell(0, 0).text, "01-02"); // the one pair drawn twice leads
    EXPECT_EQ(table.cell(1, 1).text, "1");
    sortFrequencyTable(table, 4);
    EXPECT_EQ(table.cell(0, 4).text, "2");

    sortByColumn(table, 0, false);
    EXPECT_EQ(table.cell(0, 0).text, "09-10");
    sortByColumn(table, 3, true); // by value: -0.6667 before 0.3333
    EXPECT_EQ(table.cell(0, 3).text, "-0.6667");
    EXPECT_EQ(table.cell(0, 3).font, kNegativeDifference);
    EXPECT_EQ(table.cell(table.rowCount() - 1, 0).text, "01-02");
}

TEST(PairView, TheGridAndTheFileShareOneRowLayout)
{
    const std::vector<PairRow> rows = tallyPairs(kTwoDraws, {10, 2, 0});
    const ViewTable grid = pairViewTable(rows);
    const std::string file = pairsCsv(rows);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < file.size();) {
        const std::size_t end = file.find('\n', start);
        lines.push_back(file.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), rows.size() + 1);
    EXPECT_EQ(lines[0], "numbers,amount,expected,difference,nowmiss,maxmiss");
    for (int row = 0; row < grid.rowCount(); ++row) {
        std::string texts;
        for (int c = 0; c < grid.columnCount(); ++c) {
            texts += (c == 0 ? "" : ",") + grid.cell(row, c).text;
        }
        EXPECT_EQ(texts, lines[std::size_t(row) + 1]);
    }
    // Behind each number its value, unrounded; the pair itself is a text.
    EXPECT_FALSE(grid.cell(0, indexOf(PairColumn::Numbers)).value);
    EXPECT_EQ(grid.cell(0, indexOf(PairColumn::Amount)).value, 2.0);
    EXPECT_DOUBLE_EQ(*grid.cell(0, indexOf(PairColumn::Expected)).value, 2.0 * 70 / 210);
    EXPECT_DOUBLE_EQ(*grid.cell(0, indexOf(PairColumn::Difference)).value, 2 - 2.0 * 70 / 210);
}

TEST(PairView, AHeadingClickComparesTheValuesBehindTheCells)
{
    ViewTable table({{"Amount", 10}});
    table.setRowCount(3);
    // Texts that order otherwise than their values: only the values count.
    const std::pair<const char*, double> cells[] = {{"9", 1.5}, {"10", 0.25}, {"-", 3}};
    for (int row = 0; row < 3; ++row) {
        table.cell(row, 0).text = cells[row].first;
        table.cell(row, 0).value = cells[row].second;
    }
    sortByColumn(table, 0, true);
    EXPECT_EQ(column(table, 0), (std::vector<std::string>{"10", "9", "-"}));
}

TEST(PairView, AHeadingClickOrdersNumbersByValueAndANoneFirst)
{
    ViewTable table({{"Value", 10}, {"AverageMiss", 10}});
    table.setRowCount(4);
    const char* cells[][2] = {{"9", "12.5"}, {"10", "-"}, {"2", "3.0"}, {"100", "40.0"}};
    for (int row = 0; row < 4; ++row) {
        table.cell(row, 0).text = cells[row][0];
        table.cell(row, 1).text = cells[row][1];
    }
    sortByColumn(table, 0, true);
    EXPECT_EQ(column(table, 0), (std::vector<std::string>{"2", "9", "10", "100"}));
    sortByColumn(table, 1, true);
    EXPECT_EQ(column(table, 1), (std::vector<std::string>{"-", "3.0", "12.5", "40.0"}));
    sortByColumn(table, 1, false);
    EXPECT_EQ(column(table, 1), (std::vector<std::string>{"40.0", "12.5", "3.0", "-"}));
    EXPECT_THROW(sortByColumn(table, 2, true), kw::Failure);
}

TEST(HeatScale, WhiteAtChanceRedAboveBlueBelow)
{
    EXPECT_EQ(heatColour(0, 10), kWhite);
    EXPECT_EQ(heatColour(10, 10), (Rgb{255, 0, 0}));
    EXPECT_EQ(heatColour(-10, 10), (Rgb{0, 0, 255}));
    EXPECT_EQ(heatColour(5, 10), (Rgb{255, 128, 128}));
    EXPECT_EQ(heatColour(-5, 10), (Rgb{128, 128, 255}));
    EXPECT_EQ(heatColour(25, 10), (Rgb{255, 0, 0})); // beyond the scale the colour stays full
    EXPECT_EQ(heatColour(3, 0), kWhite);

    std::vector<PairRow> rows(2);
    rows[0].amount = 4;
    rows[0].expected = 1.5;
    rows[1].expected = 3;
    EXPECT_DOUBLE_EQ(heatScale(rows), 3);
    rows[1].expected = 0.2;
    rows[0].amount = 0;
    EXPECT_DOUBLE_EQ(heatScale(rows), 1.5);
    EXPECT_DOUBLE_EQ(heatScale({}), 1);
}
