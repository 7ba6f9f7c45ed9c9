/*
 * Tests how CSV text is cut into rows and how a refusal stops that work. walk feeds a text to
 * walkCsvRows with a collector, records the rows that arrive, and finally asks the collector for
 * its verdict. The collector is shared by the walker and the row callback, so either of them can
 * refuse the file.
 */
#include "core/maintenance/official/csvrows.h"

#include <gtest/gtest.h>

using namespace kw::maintenance;

namespace {

struct Walk {
    std::vector<int> lines;
    std::vector<std::vector<std::string>> fields;
    // Starts as an empty successful reading and is replaced once the walk has finished.
    kw::Expected<OfficialReading> reading = OfficialReading();
};

/// Walks the text, refusing the file at `refuseAt` (a line) when it is given.
Walk walk(std::string_view text, int refuseAt = 0)
{
    DrawCollector collector(OfficialFormat::Bclc, {{6, 49, 1}, "2027-01-01"},
                            DrawCollector::Positions::Lines);
    Walk seen;
    walkCsvRows(text, collector, [&](const CsvRow& row) {
        // The row is recorded before it can be refused, so a refused row still appears in lines.
        seen.lines.push_back(row.line);
        seen.fields.push_back(row.fields);
        // Rows are numbered from 1, so the default refuseAt of 0 matches none.
        if (row.line == refuseAt) {
            collector.refuse(row.line, "refused here");
        }
    });
    seen.reading = collector.finish();
    return seen;
}

} // namespace

TEST(CsvRows, EveryLineThatHoldsSomethingComesSplitWithItsLineNumber)
{
    const Walk seen = walk("\xEF\xBB\xBF\"PRODUCT\",\"DRAW DATE\"\r\n\r\n  \t\n\"649\", \"a, b\" ,7\n");
    EXPECT_EQ(seen.lines, (std::vector<int>{1, 4}));
    EXPECT_EQ(seen.fields.at(0), (std::vector<std::string>{"PRODUCT", "DRAW DATE"}));
    EXPECT_EQ(seen.fields.at(1), (std::vector<std::string>{"649", "a, b", "7"}));
    EXPECT_TRUE(seen.reading.ok()) << seen.reading.message();
}

TEST(CsvRows, TheWalkEndsWhereTheFileIsRefused)
{
    const Walk unclosed = walk("a,b\n\"c,d\ne,f\n");
    EXPECT_EQ(unclosed.lines, std::vector<int>{1});
    EXPECT_EQ(unclosed.reading.message(), "line 2: a quoted field is not closed");

    const Walk refused = walk("a\nb\nc\n", 2);
    EXPECT_EQ(refused.lines, (std::vector<int>{1, 2}));
    EXPECT_EQ(refused.reading.message(), "line 2: refused here");

    // A web page in place of a CSV file is refused before any row is handed out, and the message
    // carries no line number.
    const Walk page = walk("<!DOCTYPE html><html><body>Not found</body></html>\n");
    EXPECT_TRUE(page.lines.empty());
    EXPECT_EQ(page.reading.message(), "the site answered a page, not results");
}
