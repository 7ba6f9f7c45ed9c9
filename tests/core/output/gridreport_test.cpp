#include "core/output/chartreport.h"
#include "core/output/gridreport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kw::output {
namespace {

std::vector<std::string> textsOf(const ReportPage& page)
{
    std::vector<std::string> texts;
    for (const PageText& text : page.texts)
        texts.push_back(text.text);
    return texts;
}

bool has(const ReportPage& page, const std::string& text)
{
    for (const PageText& placed : page.texts) {
        if (placed.text == text)
            return true;
    }
    return false;
}

bool inside(const Box& inner, const Box& outer)
{
    constexpr double kSlack = 1e-6;
    return inner.left >= outer.left - kSlack && inner.top >= outer.top - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

// Rows "r0", "r1" ... in the first column; a hidden second column; a third with "c<row>".
GridReport numberedReport(int rows, int width = 100)
{
    views::ViewTable table({{"Row", width}, {"Hidden", 50, false}, {"Other", width}});
    table.setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        table.cell(row, 0).text = "r" + std::to_string(row);
        table.cell(row, 1).text = "secret";
        table.cell(row, 2).text = "c" + std::to_string(row);
    }
    return {"Test Lotto - Base Analysis - Sum",
            "2024-11-05 14:03:22",
            std::move(table),
            false,
            kPrintRowBarWidth,
            std::nullopt};
}

// The texts of the first column's cells, page by page, in the order printed.
std::vector<std::vector<std::string>> rowsByPage(const ReportDocument& document)
{
    std::vector<std::vector<std::string>> pages;
    for (const ReportPage& page : document.pages) {
        pages.emplace_back();
        for (const std::string& text : textsOf(page)) {
            if (text.size() > 1 && text[0] == 'r')
                pages.back().push_back(text);
        }
    }
    return pages;
}

TEST(GridReport, EveryRowOnceInOrderAcrossPagesWithHeaderOnEach)
{
    const ReportDocument document = layoutGridReport(numberedReport(150));
    ASSERT_EQ(document.pages.size(), 3u);
    std::vector<std::string> printed;
    for (const auto& rows : rowsByPage(document))
        printed.insert(printed.end(), rows.begin(), rows.end());
    ASSERT_EQ(printed.size(), 150u);
    for (int row = 0; row < 150; ++row)
        EXPECT_EQ(printed[std::size_t(row)], "r" + std::to_string(row));

    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        const ReportPage& page = document.pages[i];
        EXPECT_TRUE(has(page, "Print Time : 2024-11-05 14:03:22"));
        EXPECT_TRUE(has(page, "Page: " + std::to_string(i + 1) + " of 3"));
        EXPECT_TRUE(has(page, "Row") && has(page, "Other")) << "headings on page " << i + 1;
        EXPECT_EQ(has(page, "Test Lotto - Base Analysis - Sum"), i == 0) << "title on the first page only";
        EXPECT_EQ(has(page, "150 Records"), i == 2);
        EXPECT_EQ(has(page, "**  Kestrelwing  **"), i == 2);
        EXPECT_FALSE(has(page, "Hidden") || has(page, "secret"));
    }
}

TEST(GridReport, EverythingStaysInsideTheMarginsOfA4)
{
    const ReportDocument document = layoutGridReport(numberedReport(150));
    EXPECT_FALSE(document.paper.landscape);
    EXPECT_NEAR(document.paper.width, 210 / 25.4 * 96, 0.01);
    EXPECT_NEAR(document.paper.height, 297 / 25.4 * 96, 0.01);
    const Box area = document.paper.printable();
    EXPECT_NEAR(area.left, 7 / 25.4 * 96, 0.01);
    EXPECT_NEAR(document.paper.height - area.bottom(), 15 / 25.4 * 96, 0.01);
    for (const ReportPage& page : document.pages) {
        for (const PageBox& box : page.boxes)
            EXPECT_TRUE(inside(box.box, area));
        for (const PageText& text : page.texts)
            EXPECT_TRUE(inside(text.box, area)) << text.text;
    }
}

TEST(GridReport, AGridWiderThanThePaperTurnsItThenShrinksAsAWhole)
{
    const ReportDocument narrow = layoutGridReport(numberedReport(3, 100));
    EXPECT_FALSE(narrow.paper.landscape);
    EXPECT_TRUE(layoutGridReport(numberedReport(3, 450)).paper.landscape);
    const ReportDocument wide = layoutGridReport(numberedReport(3, 1000));
    EXPECT_TRUE(wide.paper.landscape);
    const Box area = wide.paper.printable();
    double right = 0;
    for (const PageBox& box : wide.pages.front().boxes)
        right = std::max(right, box.box.right());
    EXPECT_NEAR(right, area.right(), 0.01);
    // The cells of the narrow grid keep their pixels; the wide one's shrink in height too.
    const auto cellHeight = [](const ReportDocument& document) {
        for (const PageText& text : document.pages.front().texts) {
            if (text.text == "r0")
                return text.box.height;
        }
        return 0.0;
    };
    EXPECT_DOUBLE_EQ(cellHeight(narrow), kPrintRowHeight);
    EXPECT_NEAR(cellHeight(wide), kPrintRowHeight * area.width / (kPrintRowBarWidth + 2000), 1e-9);
}

TEST(GridReport, CellsKeepTheirColoursFontsAndAlignment)
{
    GridReport report = numberedReport(1);
    report.table.cell(0, 0).background = views::Rgb{1, 2, 3};
    report.table.cell(0, 0).font = views::Rgb{200, 0, 0};
    report.table.cell(0, 0).bold = true;
    report.centred = true;
    const ReportPage page = layoutGridReport(report).pages.front();
    bool filled = false;
    for (const PageBox& box : page.boxes)
        filled = filled || box.fill == views::Rgb{1, 2, 3};
    EXPECT_TRUE(filled);
    for (const PageText& text : page.texts) {
        if (text.text == "r0") {
            EXPECT_TRUE(text.bold);
            EXPECT_EQ(text.colour, (views::Rgb{200, 0, 0}));
            EXPECT_EQ(text.align, TextAlign::Centre);
        }
        if (text.text == "c0") {
            EXPECT_FALSE(text.bold);
        }
    }
}

TEST(GridReport, AnEmptyGridPrintsItsHeadingsAndNoRecords)
{
    const ReportDocument document = layoutGridReport(numberedReport(0));
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_TRUE(has(document.pages[0], "Row"));
    EXPECT_TRUE(has(document.pages[0], "0 Records"));
    EXPECT_TRUE(has(document.pages[0], "Page: 1 of 1"));
}

TEST(GridReport, ASummaryThatDoesNotFitGoesOnAPageOfItsOwn)
{
    // As many rows as the first page holds: the record count and end label need another page.
    const std::size_t firstPageRows = rowsByPage(layoutGridReport(numberedReport(500))).front().size();
    const ReportDocument document = layoutGridReport(numberedReport(int(firstPageRows)));
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_TRUE(rowsByPage(document)[1].empty());
    EXPECT_TRUE(has(document.pages[1], "Page: 2 of 2"));
    EXPECT_TRUE(has(document.pages[1], std::to_string(firstPageRows) + " Records"));
    EXPECT_FALSE(has(document.pages[0], "**  Kestrelwing  **"));
}

TEST(GridReport, TheNoteIsPrintedWrappedBetweenTheLastRowAndTheRecordCount)
{
    GridReport report = numberedReport(150);
    report.table.setNote("Over 150 draws the counts are as even as chance makes them.");
    const ReportDocument document = layoutGridReport(report);
    const ReportPage& last = document.pages.back();
    const auto find = [&](const std::string& text) -> const PageText* {
        for (const PageText& placed : last.texts) {
            if (placed.text == text)
                return &placed;
        }
        return nullptr;
    };
    const PageText* note = find(report.table.note());
    const PageText* lastRow = find("r149");
    const PageText* count = find("150 Records");
    ASSERT_TRUE(note && lastRow && count);
    EXPECT_TRUE(note->wrap);
    EXPECT_GE(note->box.top, lastRow->box.bottom());
    EXPECT_LE(note->box.bottom(), count->box.top + 1e-9);
    for (std::size_t i = 0; i + 1 < document.pages.size(); ++i)
        EXPECT_FALSE(has(document.pages[i], report.table.note()));
    EXPECT_EQ(document.pages.size(), layoutGridReport(numberedReport(150)).pages.size());

    // A long note gets the lines it needs: 400 characters of the title font do not fit on two.
    GridReport longer = numberedReport(3);
    longer.table.setNote(std::string(400, 'x'));
    bool placed = false;
    const ReportDocument longDocument = layoutGridReport(longer);
    for (const PageText& text : longDocument.pages.back().texts) {
        if (text.text == longer.table.note()) {
            placed = true;
            EXPECT_GT(text.box.height, 3 * 18.0);
        }
    }
    EXPECT_TRUE(placed);

    // However few rows the last page leaves room for, the note, the record count and the end label
    // stay together on the paper, on a page of their own when they must.
    const std::size_t firstPageRows = rowsByPage(layoutGridReport(numberedReport(500))).front().size();
    for (int rows = int(firstPageRows) - 4; rows <= int(firstPageRows); ++rows) {
        GridReport noted = numberedReport(rows);
        noted.table.setNote("a note");
        const ReportDocument printed = layoutGridReport(noted);
        const ReportPage& end = printed.pages.back();
        EXPECT_TRUE(has(end, "a note") && has(end, std::to_string(rows) + " Records") &&
                    has(end, "**  Kestrelwing  **"))
            << rows << " rows";
        for (const PageText& text : end.texts)
            EXPECT_TRUE(inside(text.box, printed.paper.printable())) << rows << " rows: " << text.text;
    }
}

TEST(ChartReport, TheChartFillsALandscapePageAboveItsLegend)
{
    const ReportDocument document =
        layoutChartPage({{"Real Percent", views::Rgb{0, 128, 0}}, {"Probability", views::Rgb{255, 0, 0}}});
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_TRUE(document.paper.landscape);
    EXPECT_GT(document.paper.width, document.paper.height);
    const ReportPage& page = document.pages.front();
    ASSERT_TRUE(page.chart);
    const Box area = document.paper.printable();
    EXPECT_TRUE(inside(*page.chart, area));
    EXPECT_EQ(textsOf(page), (std::vector<std::string>{"Real Percent", "Probability"}));
    ASSERT_EQ(page.boxes.size(), 2u);
    EXPECT_EQ(page.boxes[1].fill, (views::Rgb{255, 0, 0}));
    for (const PageText& text : page.texts)
        EXPECT_GE(text.box.top, page.chart->bottom());

    EXPECT_EQ(layoutChartPage({}).pages.front().chart->height, area.height);
}

} // namespace
} // namespace kw::output
