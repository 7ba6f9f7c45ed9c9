#include "core/tickets/ticketviews.h"

#include "core/text/decimaltext.h"
#include "core/text/numbertext.h"
#include "core/tickets/ticketbookcolumns.h"
#include "core/views/drawtext.h"

#include <algorithm>
#include <array>
#include <string>

namespace kw::tickets {

namespace {

constexpr views::Rgb kBalanceColour{0, 0, 160};
constexpr views::Rgb kTotalColour{238, 238, 255};

/// The columns of the table of the sets recorded.
enum class SetColumn { From, Draws, Tickets, Source, Stored, Cost, Won };

constexpr std::array kSetColumns{SetColumn::From,   SetColumn::Draws, SetColumn::Tickets, SetColumn::Source,
                                 SetColumn::Stored, SetColumn::Cost,  SetColumn::Won};

views::ViewColumn setGridColumn(SetColumn column)
{
    switch (column) {
    case SetColumn::From:
        return {"From", 80};
    case SetColumn::Draws:
        return {"Draws", 50};
    case SetColumn::Tickets:
        return {"Tickets", 60};
    case SetColumn::Source:
        return {"Source", 160};
    case SetColumn::Stored:
        return {"Stored", 60};
    case SetColumn::Cost:
        return {"Cost", 80};
    case SetColumn::Won:
        break;
    }
    return {"Won", 90};
}

views::ViewCell setCell(const SetStanding& set, SetColumn column)
{
    switch (column) {
    case SetColumn::From:
        return views::textCell(set.firstDate);
    case SetColumn::Draws:
        return views::numberCell(std::to_string(set.drawCount), set.drawCount);
    case SetColumn::Tickets:
        return views::numberCell(std::to_string(set.tickets), double(set.tickets));
    case SetColumn::Source:
        return views::textCell(set.source);
    case SetColumn::Stored:
        return views::numberCell(std::to_string(set.drawsStored), set.drawsStored);
    case SetColumn::Cost:
        return amountCell(set.cost);
    case SetColumn::Won:
        break;
    }
    return amountCell(set.won);
}

/// Fills a row of the book's grid from the row layout, and its expected winnings where the grid has them.
void fillBookRow(views::ViewTable& table, int row, const DrawTickets& counts,
                 std::optional<double> expectedPerTicket)
{
    for (const BookColumn column : kBookColumns) {
        table.cell(row, indexOf(column)) = bookCell(counts, column);
    }
    if (expectedPerTicket) {
        const double expected = double(counts.tickets) * *expectedPerTicket;
        table.cell(row, int(kBookColumns.size())) = views::numberCell(fixedText(expected, 2), expected);
    }
}

} // namespace

views::ViewTable ticketBookTable(const TicketBook& book, std::optional<double> expectedPerTicket)
{
    std::vector<views::ViewColumn> columns;
    for (const BookColumn column : kBookColumns) {
        columns.push_back(bookGridColumn(column));
    }
    if (expectedPerTicket) {
        columns.push_back({"Expected", 90});
    }
    views::ViewTable table(std::move(columns));
    const int rows = int(book.draws.size());
    table.setRowCount(rows + 1);
    for (int row = 0; row < rows; ++row) {
        const DrawTickets& draw = book.draws[std::size_t(rows - 1 - row)];
        fillBookRow(table, row, draw, expectedPerTicket);
        // The grid tells the two draws of a date apart.
        if (draw.sharedDate) {
            std::string& date = table.cell(row, indexOf(BookColumn::Date)).text;
            date = views::withRoundMark(date, draw.draw.round);
            table.column(indexOf(BookColumn::Date)).width =
                bookGridColumn(BookColumn::Date).width + views::kRoundMarkWidth;
        }
    }
    fillBookRow(table, rows, book.total(), expectedPerTicket);
    table.cell(rows, indexOf(BookColumn::Date)).text = "Total";
    for (int column = 0; column < table.columnCount(); ++column) {
        table.cell(rows, column).bold = true;
        table.cell(rows, column).background = kTotalColour;
    }
    return table;
}

views::ViewTable ticketSetsTable(const TicketBook& book)
{
    std::vector<views::ViewColumn> columns;
    for (const SetColumn column : kSetColumns) {
        columns.push_back(setGridColumn(column));
    }
    views::ViewTable table(std::move(columns));
    table.setRowCount(int(book.sets.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        for (const SetColumn column : kSetColumns) {
            table.cell(row, int(column)) = setCell(book.sets[std::size_t(row)], column);
        }
    }
    return table;
}

views::ChartSpec balanceChart(const TicketBook& book, const std::string& gameName)
{
    views::ChartSpec chart;
    chart.title =
        gameName.empty() ? std::string("Balance of My Tickets") : "Balance of My Tickets: " + gameName;
    views::ChartSeries balance;
    balance.kind = views::SeriesKind::Line;
    balance.name = "Balance";
    balance.pointSymbols = true;
    Cents running = 0;
    double low = 0;
    double high = 0;
    for (std::size_t i = 0; i < book.draws.size(); ++i) {
        const DrawTickets& draw = book.draws[i];
        running += draw.won - draw.cost;
        const double value = double(running) / 100;
        low = std::min(low, value);
        high = std::max(high, value);
        balance.points.push_back(
            {double(i), value,
             draw.sharedDate ? views::withRoundMark(draw.draw.date, draw.draw.round) : draw.draw.date,
             kBalanceColour});
    }
    chart.series.push_back(std::move(balance));
    // Some room beyond the lowest and the highest value, and 0 always in sight.
    const double margin = std::max((high - low) * 0.1, 1.0);
    chart.leftAxis = views::AxisRange{low - margin, high + margin};
    chart.bottomLabelAngle = 90;
    chart.legend = {{"Balance after each draw", kBalanceColour}};
    return chart;
}

} // namespace kw::tickets
