#include "core/maintenance/official/htmltable.h"

#include <gtest/gtest.h>

using namespace kw::maintenance;

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows cellsOf(const ResultsTable& table)
{
    Rows rows;
    for (const TableRow& row : table.rows) {
        rows.push_back(row.cells);
    }
    return rows;
}

std::vector<int> positionsOf(const ResultsTable& table)
{
    std::vector<int> positions;
    for (const TableRow& row : table.rows) {
        positions.push_back(row.position);
    }
    return positions;
}

} // namespace

// A cell's text as a person reads it: its tags, references, blanks and line ends as a browser shows
// them.
TEST(HtmlTable, ReadsEachCellsTextAsTheBrowserShowsIt)
{
    const std::string page =
        "<html><head><style>td { color: red }</style><title>x</title></head><body>\r\r\n"
        "<p>before <td>not in a table</td></p>\r\r\n"
        "<TABLE border=0><TR bgcolor=#D9E6F4><TH width=\"50\"><small><font face='Arial'>"
        "Con<b>curso</b></font></small></TH>\r<th>Data\r\n Sorteio</th></tr>\r\r\n"
        "<tr><td>&nbsp</td><td> 01/02/2003 </td><td>a&amp;b&lt;c&gt;&quot;&#65;&#x42;&nbsp;"
        "&copy;&nbspx</td><td>1<br>2</td></tr>\r\r\n"
        "<!-- <tr><td>commented out</td></tr> -->"
        "<tr><td></td><td>&nbsp;</td></tr>"
        "<tr><td>3 < 4</td><td>last\r\r\n</td></table>"
        "<table><tr><td>second table</td></tr></table></body></html>";
    const kw::Expected<ResultsTable> table = readHtmlTable(page);
    ASSERT_TRUE(table.ok()) << table.message();
    EXPECT_EQ(cellsOf(*table), (Rows{{"Concurso", "Data Sorteio"},
                                     {"", "01/02/2003", "a&b<c>\"AB &copy; x", "1 2"},
                                     {"3 < 4", "last"}}));
    // The empty third row is left out, but counted.
    EXPECT_EQ(positionsOf(*table), (std::vector<int>{1, 2, 4}));
}

// A cell spanning rows or columns keeps the cells after it in their columns: CAIXA's old page gives a
// concurso of two winners two rows, the second holding only the second city.
TEST(HtmlTable, SpannedCellsKeepTheColumnsOfTheCellsAfterThem)
{
    const std::string page = "<table>"
                             "<tr><th>A</th><th>B</th><th>C</th><th>D</th></tr>"
                             "<tr><td rowspan=\"2\">3</td><td>RN</td><td rowspan=2>x</td><td>1</td></tr>"
                             "<tr><td>SP</td><td>2</td></tr>"
                             "<tr><td colspan=\"2\">wide</td><td>c</td><td>d</td></tr>"
                             "<tr><td rowspan=\"0\">all</td><td>b</td></tr>"
                             "<tr><td>b2</td><td>c2</td></tr>"
                             "</table>";
    const kw::Expected<ResultsTable> table = readHtmlTable(page);
    ASSERT_TRUE(table.ok()) << table.message();
    EXPECT_EQ(cellsOf(*table), (Rows{{"A", "B", "C", "D"},
                                     {"3", "RN", "x", "1"},
                                     {"", "SP", "", "2"},
                                     {"wide", "", "c", "d"},
                                     {"all", "b"},
                                     {"", "b2", "c2"}}));
}

// A page that is not UTF-8 was written in Latin-1, as CAIXA's old page is: "1ª Dezena".
TEST(HtmlTable, ReadsAPageOfLatin1)
{
    const kw::Expected<ResultsTable> latin1 =
        readHtmlTable("<table><tr><th>1\xAA Dezena</th><th>Pr\xEAmio</th></tr>");
    ASSERT_TRUE(latin1.ok()) << latin1.message();
    EXPECT_EQ(cellsOf(*latin1), (Rows{{"1\xC2\xAA Dezena", "Pr\xC3\xAAmio"}}));
    const kw::Expected<ResultsTable> utf8 =
        readHtmlTable("<table><tr><th>1\xC2\xAA Dezena</th></tr></table>");
    ASSERT_TRUE(utf8.ok()) << utf8.message();
    EXPECT_EQ(cellsOf(*utf8), (Rows{{"1\xC2\xAA Dezena"}}));
}

TEST(HtmlTable, RefusesAPageWithoutATableAndATableTooLargeToHold)
{
    EXPECT_EQ(readHtmlTable("<html><body><p>Resultado</p></body></html>").message(),
              "the page holds no table");
    EXPECT_EQ(readHtmlTable("").message(), "the page holds no table");
    // Wide cells of few bytes each: the cells they cover count.
    std::string wide = "<table>";
    for (std::size_t row = 0; row <= kMostTableCells / 1000; ++row) {
        wide += "<tr><td colspan=99999>x";
    }
    EXPECT_EQ(readHtmlTable(wide).message(),
              "the page's table holds more than 4000000 cells, more than any results table");
}
