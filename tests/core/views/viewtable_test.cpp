/*
 * Checks that a ViewTable keeps its contents when it gains a column or is cut down to chosen rows.
 * Both tests start from the same small table, whose cells differ from row to row.
 */
#include "core/views/viewtable.h"

#include <gtest/gtest.h>

namespace kw::views {
namespace {

ViewTable lettered()
{
    // Column B is hidden, so the tests can see whether the visible flag survives.
    ViewTable table({{"A", 10}, {"B", 20, false}});
    table.setRowCount(3);
    for (int row = 0; row < 3; ++row) {
        table.cell(row, 0) = numberCell(std::to_string(row), row);
        // Text and colour both follow the row: row 2 holds "c" and red 2. A cell that landed in
        // another row would show.
        table.cell(row, 1).text = std::string(1, char('a' + row));
        table.cell(row, 1).background = Rgb{std::uint8_t(row), 0, 0};
    }
    table.setNote("three rows");
    return table;
}

TEST(ViewTableTest, AnAppendedColumnStandsAtTheRightWithEveryCellKept)
{
    ViewTable table = lettered();
    table.appendColumn({"C", 30});
    ASSERT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.column(2).heading, "C");
    EXPECT_FALSE(table.column(1).visible);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(table.cell(row, 0).value, double(row));
        EXPECT_EQ(table.cell(row, 1).text, std::string(1, char('a' + row)));
        EXPECT_EQ(table.backgroundOf(row, 1), (Rgb{std::uint8_t(row), 0, 0}));
        EXPECT_TRUE(table.cell(row, 2).text.empty());
    }
    table.cell(2, 2).text = "last";
    EXPECT_EQ(table.cell(2, 2).text, "last");
    EXPECT_EQ(table.note(), "three rows");
}

TEST(ViewTableTest, ATableOfChosenRowsKeepsTheirOrderTheColumnsAndTheNote)
{
    const ViewTable table = lettered();
    // Descending rows show that the order asked for counts, not the order in the table.
    const ViewTable chosen = table.withRows({2, 0});
    ASSERT_EQ(chosen.rowCount(), 2);
    EXPECT_EQ(chosen.cell(0, 1).text, "c");
    EXPECT_EQ(chosen.cell(1, 1).text, "a");
    EXPECT_EQ(chosen.backgroundOf(0, 1), (Rgb{2, 0, 0}));
    EXPECT_FALSE(chosen.column(1).visible);
    EXPECT_EQ(chosen.note(), "three rows");
    EXPECT_EQ(table.withRows({}).rowCount(), 0);
}

} // namespace
} // namespace kw::views
