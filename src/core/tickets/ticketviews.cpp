#include "core/tickets/ticketviews.h"

#include "core/text/decimaltext.h"
#include "core/tickets/ticket.h"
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
        return {KW_TRANSLATE_NOOP("Analysis", "From").english, 80};
    case SetColumn::Draws:
        return {KW_TRANSLATE_NOOP("Analysis", "Draws").english, 50};
    case SetColumn::Tickets:
        return {KW_TRANSLATE_NOOP("Analysis", "Tickets").english, 60};
    case SetColumn::Source:
        return {KW_TRANSLATE_NOOP("Analysis", "Source").english, 160};
    case SetColumn::Stored:
        return {KW_TRANSLATE_NOOP("Analysis", "Stored").english, 60};
    case SetColumn::Cost:
        return {KW_TRANSLATE_NOOP("Analysis", "Cost").english, 80};
    case SetColumn::Won:
        break;
    }
    return {KW_TRANSLATE_NOOP("Analysis", "Won").english, 90};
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

/// The characters of the numbers of a pick-six draw, "07 13 37 42 46 47", for which the column is as wide
/// as the grid has always made it.
constexpr std::size_t kSixNumbersLength = 17;
/// The width a character more takes.
constexpr int kCharacterWidth = 8;

/// Fills a row of the book's grid from the row layout, and its expected winnings where the grid has them.
void fillBookRow(views::ViewTable& table, int row, const BookColumns& layout, const DrawTickets& counts,
                 std::optional<double> expectedPerTicket)
{
    for (int column = 0; column < layout.count(); ++column) {
        table.cell(row, column) = layout.cell(counts, column);
    }
    if (expectedPerTicket) {
        const double expected = double(counts.tickets) * *expectedPerTicket;
        table.cell(row, layout.count()) = views::numberCell(fixedText(expected, 2), expected);
    }
}

/// The Numbers column, wide enough for the longest numbers of the draws played: those of seven numbers
/// or of a second drum are longer than six.
views::ViewColumn numbersColumn(const BookColumns& layout, const TicketBook& book)
{
    views::ViewColumn column = layout.gridColumn(layout.indexOf(BookField::Numbers));
    std::size_t longest = kSixNumbersLength;
    for (const DrawTickets& draw : book.draws) {
        longest = std::max(longest, drumsText(draw.draw.numbers, draw.draw.second).size());
    }
    column.width += kCharacterWidth * int(longest - kSixNumbersLength);
    return column;
}

} // namespace

views::ViewTable ticketBookTable(const TicketBook& book, std::optional<double> expectedPerTicket)
{
    const BookColumns layout(book.prizes.tiers);
    std::vector<views::ViewColumn> columns;
    for (int column = 0; column < layout.count(); ++column) {
        columns.push_back(layout.field(column) == BookField::Numbers ? numbersColumn(layout, book)
                                                                     : layout.gridColumn(column));
    }
    if (expectedPerTicket) {
        columns.push_back({KW_TRANSLATE_NOOP("Analysis", "Expected").english, 90});
    }
    views::ViewTable table(std::move(columns));
    const int rows = int(book.draws.size());
    const int dateColumn = layout.indexOf(BookField::Date);
    table.setRowCount(rows + 1);
    for (int row = 0; row < rows; ++row) {
        const DrawTickets& draw = book.draws[std::size_t(rows - 1 - row)];
        fillBookRow(table, row, layout, draw, expectedPerTicket);
        // The grid tells the two draws of a date apart.
        if (draw.sharedDate) {
            std::string& date = table.cell(row, dateColumn).text;
            date = views::withRoundMark(date, draw.draw.round);
            table.column(dateColumn).width = layout.gridColumn(dateColumn).width + views::kRoundMarkWidth;
        }
    }
    fillBookRow(table, rows, layout, book.total(), expectedPerTicket);
    table.cell(rows, dateColumn).text = KW_TRANSLATE_NOOP("Tickets", "Total").english;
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

WindowText balanceChartTitle(const std::string& gameName)
{
    if (gameName.empty()) {
        return {KW_TRANSLATE_NOOP("Tickets", "Balance of My Tickets")};
    }
    return {KW_TRANSLATE_NOOP("Tickets", "Balance of My Tickets: %1"), {gameName}};
}

views::ChartSpec balanceChart(const TicketBook& book, const std::string& gameName)
{
    views::ChartSpec chart;
    chart.titleText = balanceChartTitle(gameName);
    chart.title = chart.titleText.english();
    views::ChartSeries balance;
    balance.kind = views::SeriesKind::Line;
    balance.name = KW_TRANSLATE_NOOP("Analysis", "Balance").english;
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
    chart.legend = {{KW_TRANSLATE_NOOP("Analysis", "Balance after each draw").english, kBalanceColour}};
    return chart;
}

} // namespace kw::tickets
