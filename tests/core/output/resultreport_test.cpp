#include "core/output/gridreport.h"
#include "core/output/gridtext.h"
#include "core/output/paneloutput.h"
#include "core/output/resultreport.h"
#include "core/output/rowsonshow.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kw::output {
namespace {

std::vector<filtration::Record> records(int count)
{
    std::vector<filtration::Record> made;
    for (int i = 0; i < count; ++i)
        made.push_back(filtration::Record::of({1, 2, 3, 4, 5, static_cast<std::uint8_t>(6 + i % 40)}));
    return made;
}

std::string drawings(int i)
{
    const int last = 6 + i % 40;
    return std::string("  01 02 03 04 05 ") + (last < 10 ? "0" : "") + std::to_string(last);
}

struct LayoutCase {
    int records;
    int rows;
    int lastGroupSize;
};

class ResultPrintLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ResultPrintLayout, GroupsOfFiveThenAnEmptyRowThenTheTotal)
{
    const LayoutCase c = GetParam();
    const views::ViewTable table = resultPrintTable(records(c.records));
    ASSERT_EQ(table.columnCount(), 6);
    ASSERT_EQ(table.rowCount(), c.rows);
    const int groups = c.rows - 2;
    for (int row = 0; row < groups; ++row)
        EXPECT_EQ(table.cell(row, 0).text, groupLabel(row + 1));
    for (int k = 0; k < c.records; ++k)
        EXPECT_EQ(table.cell(k / 5, k % 5 + 1).text, drawings(k)) << k;
    for (int column = c.lastGroupSize + 1; column < 6; ++column)
        EXPECT_EQ(table.cell(groups - 1, column).text, "");
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(table.cell(groups, column).text, "") << "the row before the total is empty";
        EXPECT_EQ(table.cell(groups + 1, column).text,
                  column == 5 ? "Total: " + std::to_string(c.records) : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResultPrintLayout,
                         ::testing::Values(LayoutCase{10, 4, 5}, LayoutCase{11, 5, 1}, LayoutCase{200, 42, 5},
                                           LayoutCase{1, 3, 1}));

TEST(ResultPrintLayoutText, LabelsLineUpTheirNumbersAndColumnsAreTheGridsOwn)
{
    EXPECT_EQ(groupLabel(1), "Group   1 : ");
    EXPECT_EQ(groupLabel(9), "Group   9 : ");
    EXPECT_EQ(groupLabel(10), "Group  10 : ");
    EXPECT_EQ(groupLabel(40), "Group  40 : ");
    const views::ViewTable table = resultPrintTable(records(5));
    const int widths[] = {60, 131, 130, 130, 130, 130};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(table.column(column).width, widths[column]);
        EXPECT_EQ(table.column(column).heading, column == 0 ? "" : "Drawings");
    }
}

TEST(ResultPageTable, SavesThePageOnShowWithItsSerials)
{
    const std::vector<filtration::Record> page = {filtration::Record::of({1, 2, 3, 4, 5, 6}),
                                                  filtration::Record::of({7, 8, 9, 10, 11, 12})};
    EXPECT_EQ(gridText(resultPageTable(200, page)), "\"Serial\",\"Drawings\",\r\n"
                                                    "\"201\",\"  01 02 03 04 05 06\",\r\n"
                                                    "\"202\",\"  07 08 09 10 11 12\",\r\n");
    EXPECT_EQ(resultReportTitle("Test Lotto", 200, 2, 202),
              "Test Lotto - Filter Result - Records 201 to 202 of 202");
}

TEST(ResultPrintReport, TheEndCountsTheCombinationsNotTheRows)
{
    const std::vector<filtration::Record> records(20, filtration::Record::of({1, 2, 3, 4, 5, 6}));
    const ReportDocument document = layoutGridReport(resultPrintReport("Test Lotto", 0, records, 20, "now"));
    const ReportPage& last = document.pages.back();
    const auto named = [&](const std::string& text) {
        return std::any_of(last.texts.begin(), last.texts.end(),
                           [&](const PageText& placed) { return placed.text == text; });
    };
    EXPECT_TRUE(named("20 Records"));
    EXPECT_FALSE(named("6 Records"));
}

TEST(RowsOnShow, TheRowsFromTheTopRowWithTheirColoursFewerAtTheEnd)
{
    views::ViewTable table({{"A", 10}, {"B", 10, false}});
    table.setRowCount(10);
    for (int row = 0; row < 10; ++row) {
        table.cell(row, 0).text = std::to_string(row);
        table.cell(row, 0).background = views::Rgb{std::uint8_t(row), 0, 0};
    }
    table.setNote("under the rows");
    const views::ViewTable middle = rowsOnShow(table, 4, 3);
    ASSERT_EQ(middle.rowCount(), 3);
    EXPECT_EQ(middle.cell(0, 0).text, "4");
    EXPECT_EQ(middle.cell(2, 0).text, "6");
    EXPECT_EQ(middle.backgroundOf(2, 0), (views::Rgb{6, 0, 0}));
    EXPECT_FALSE(middle.column(1).visible);
    EXPECT_EQ(middle.note(), "under the rows");
    EXPECT_EQ(rowsOnShow(table, 8, 5).rowCount(), 2);
    EXPECT_EQ(rowsOnShow(table, 12, 5).rowCount(), 0);
}

TEST(PanelOutput, EachPanelSavesItsObjectUnderItsTitle)
{
    struct Expected {
        int panel;
        const char* title;
        SavedObject object;
        const char* extension;
    };
    const Expected table[] = {
        {1, "Save Base Analysis", SavedObject::Grid, "csv"},
        {2, "Save Statistical Analysis", SavedObject::Chart, "bmp"},
        {3, "Save Trendline Analysis", SavedObject::Chart, "bmp"},
        {4, "Save Frequency Analysis", SavedObject::Grid, "csv"},
        {5, "Save Filter Result", SavedObject::ResultPage, "csv"},
        {6, "Save Advanced Analysis", SavedObject::Grid, "csv"},
    };
    for (const Expected& expected : table) {
        const auto panel = panelWithCode(expected.panel);
        ASSERT_TRUE(panel);
        const PanelOutput output = panelOutput(*panel);
        EXPECT_EQ(saveDialogTitle(output), expected.title);
        EXPECT_EQ(output.object, expected.object);
        EXPECT_EQ(output.extension, expected.extension);
        EXPECT_EQ(output.pattern, "*." + std::string(expected.extension));
    }
    EXPECT_FALSE(panelWithCode(0));
    EXPECT_FALSE(panelWithCode(7));
    EXPECT_EQ(viewReportTitle("Test Lotto", views::ViewCode::BaseSum), "Test Lotto - Base Analysis - Sum");
    EXPECT_EQ(viewReportTitle("Test Lotto", views::ViewCode::StatisticalNumbers),
              "Test Lotto - Statistical Analysis - Numbers");
    EXPECT_EQ(viewReportTitle("Test Lotto", views::ViewCode::BaseAnalysis), "Test Lotto - Base Analysis");
}

} // namespace
} // namespace kw::output
