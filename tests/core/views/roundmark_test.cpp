#include "core/filtration/check/checkreport.h"
#include "core/maintenance/drawlisttable.h"
#include "core/tickets/ticketbook.h"
#include "core/tickets/ticketreport.h"
#include "core/tickets/ticketviews.h"
#include "core/views/advanced/advancedview.h"
#include "core/views/base/baseview.h"
#include "core/views/drawtext.h"
#include "core/views/trendline/trendlineview.h"
#include "drawfixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using kw::Draw;
using kw::DrawList;
using kw::testing::makeDraw;

namespace {

Draw roundOf(Draw draw, int round)
{
    draw.round = round;
    return draw;
}

// The UK game's dates since it draws twice: a date of one draw, then two dates of two rounds.
const DrawList kOldestFirst = {makeDraw("2026-06-06", 1, 2, 3, 4, 5, 6),
                               roundOf(makeDraw("2026-06-10", 7, 8, 9, 10, 11, 12), 1),
                               roundOf(makeDraw("2026-06-10", 13, 14, 15, 16, 17, 18), 2),
                               roundOf(makeDraw("2026-06-13", 19, 20, 21, 22, 23, 24), 1),
                               roundOf(makeDraw("2026-06-13", 25, 26, 27, 28, 29, 30), 2)};

const std::vector<std::string> kMarked = {"2026-06-06", "2026-06-10 #1", "2026-06-10 #2", "2026-06-13 #1",
                                          "2026-06-13 #2"};

DrawList newestFirst(DrawList draws)
{
    std::reverse(draws.begin(), draws.end());
    return draws;
}

// The dates of one draw a day: nothing is marked.
DrawList oneADay()
{
    DrawList draws = kOldestFirst;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        draws[i].date = "2026-06-0" + std::to_string(i + 1);
        draws[i].round = 1;
    }
    return draws;
}

std::vector<std::string> column(const kw::views::ViewTable& table, int column, int rows)
{
    std::vector<std::string> texts;
    for (int row = 0; row < rows; ++row) {
        texts.push_back(table.cell(row, column).text);
    }
    return texts;
}

std::vector<std::string> shortened(std::vector<std::string> dates)
{
    for (std::string& date : dates) {
        date = date.substr(2);
    }
    return dates;
}

} // namespace

TEST(RoundMark, TheDrawsOfADateOfTwoAreMarkedAndNoOthers)
{
    EXPECT_EQ(kw::views::withRoundMark("2026-06-10", 2), "2026-06-10 #2");
    std::vector<std::string> marked;
    for (std::size_t i = 0; i < kOldestFirst.size(); ++i) {
        marked.push_back(kw::views::sharesItsDate(kOldestFirst, i)
                             ? kw::views::withRoundMark(kOldestFirst[i].date, kOldestFirst[i].round)
                             : kOldestFirst[i].date);
    }
    EXPECT_EQ(marked, kMarked);
    // A second round is marked even without its first beside it, as at the edge of a list.
    EXPECT_TRUE(kw::views::sharesItsDate(DrawList{kOldestFirst[2]}, 0));
    EXPECT_FALSE(kw::views::sharesItsDate(DrawList{kOldestFirst[1]}, 0));
}

// The analysis grids mark the rounds in their short dates and widen the date column for them; the
// grids of dates of one draw stay as they were.
TEST(RoundMark, TheAnalysisGridsMarkTheRounds)
{
    const kw::views::BaseViewRequest base{kw::views::ViewCode::BaseAnalysis, {6, 49}, 1};
    const kw::views::ViewTable baseView = kw::views::buildBaseView(newestFirst(kOldestFirst), base);
    EXPECT_EQ(column(baseView, 0, 5), shortened(kMarked));
    const kw::views::ViewTable plainBase = kw::views::buildBaseView(newestFirst(oneADay()), base);
    EXPECT_EQ(plainBase.cell(0, 0).text, "26-06-01");
    EXPECT_EQ(baseView.column(0).width, plainBase.column(0).width + kw::views::kRoundMarkWidth);
    // Every other draw: a round is marked by the draws of its date, shown or not.
    const kw::views::ViewTable everyOther =
        kw::views::buildBaseView(newestFirst(kOldestFirst), {kw::views::ViewCode::BaseAnalysis, {6, 49}, 2});
    EXPECT_EQ(column(everyOther, 0, 2), (std::vector<std::string>{"26-06-10 #2", "26-06-13 #2"}));

    const kw::views::AdvancedViewRequest advanced{kw::views::ViewCode::AdvancedNumbers, {6, 49}};
    const kw::views::ViewTable advancedView = kw::views::buildAdvancedView(kOldestFirst, advanced);
    EXPECT_EQ(column(advancedView, 0, 5), shortened(kMarked));
    const kw::views::ViewTable plainAdvanced = kw::views::buildAdvancedView(oneADay(), advanced);
    EXPECT_EQ(plainAdvanced.cell(4, 0).text, "26-06-05");
    EXPECT_EQ(advancedView.column(0).width, plainAdvanced.column(0).width + kw::views::kRoundMarkWidth);

    kw::views::TrendlineViewRequest trendline;
    trendline.pick = 49;
    trendline.pageSize = 5;
    const kw::views::ChartSpec chart = kw::views::buildTrendlineView(newestFirst(kOldestFirst), trendline);
    ASSERT_FALSE(chart.series.empty());
    std::vector<std::string> labels;
    for (const auto& point : chart.series.front().points) {
        labels.push_back(point.label);
    }
    EXPECT_EQ(labels, kMarked);
}

// The winning-number editor, the check of a result and My Tickets mark them alike; the CSV the command
// line writes keeps the dates as they are stored.
TEST(RoundMark, TheEditorTheCheckAndMyTicketsMarkTheRounds)
{
    EXPECT_EQ(column(kw::maintenance::drawListTable(kOldestFirst), 0, 5), kMarked);

    kw::filtration::TicketCheck check;
    for (const Draw& draw : kOldestFirst) {
        check.draws.push_back({draw});
    }
    const kw::views::ViewTable checked = kw::filtration::checkTable(check);
    EXPECT_EQ(column(checked, 0, 5), kMarked);
    EXPECT_EQ(checked.cell(5, 0).text, "Total");
    const std::string csv = kw::filtration::checkCsv(check);
    EXPECT_NE(csv.find("\n2026-06-10,07 08 09 10 11 12,0,0,0,0\n2026-06-10,13 14"), std::string::npos) << csv;
    EXPECT_EQ(csv.find('#'), std::string::npos) << csv;

    // One ticket played on the first draw of each date from 2026-06-10: round 1 alone, and still marked.
    kw::tickets::TicketSet set;
    set.firstDate = "2026-06-10";
    set.drawCount = 1;
    set.tickets = {{kOldestFirst[1].numbers}};
    kw::tickets::TicketSet later = set;
    later.firstDate = "2026-06-13";
    later.drawCount = 2;
    const kw::tickets::TicketBook book = kw::tickets::scoreTickets({set, later}, kOldestFirst, {});
    ASSERT_EQ(book.draws.size(), 3u);
    const kw::views::ViewTable grid = kw::tickets::ticketBookTable(book, std::nullopt);
    // Newest first in the grid.
    EXPECT_EQ(column(grid, 0, 3),
              (std::vector<std::string>{"2026-06-13 #2", "2026-06-13 #1", "2026-06-10 #1"}));
    std::vector<std::string> labels;
    for (const auto& point : kw::tickets::balanceChart(book, "UK Lotto 6/59").series.front().points) {
        labels.push_back(point.label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"2026-06-10 #1", "2026-06-13 #1", "2026-06-13 #2"}));
    const std::string report = kw::tickets::ticketReportCsv(book);
    EXPECT_NE(report.find("\n2026-06-10,07 08 09 10 11 12,"), std::string::npos) << report;
    EXPECT_EQ(report.find('#'), std::string::npos) << report;

    kw::tickets::TicketSet early = set;
    early.firstDate = "2026-06-02";
    const kw::views::ViewTable plain =
        kw::tickets::ticketBookTable(kw::tickets::scoreTickets({early}, oneADay(), {}), std::nullopt);
    EXPECT_EQ(plain.cell(0, 0).text, "2026-06-02");
    EXPECT_EQ(grid.column(0).width, plain.column(0).width + kw::views::kRoundMarkWidth);
}
