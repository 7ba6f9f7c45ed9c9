#include "core/tickets/ticketviews.h"

#include "core/text/numbertext.h"

#include <algorithm>

namespace kw::tickets {

namespace {

constexpr views::Rgb kBalanceColour{0, 0, 160};
constexpr views::Rgb kTotalColour{238, 238, 255};

/// The cells of a row from the ticket count on: tickets, cost, best tier, hits per tier, won.
void fillCounts(views::ViewTable& table, int row, const DrawTickets& counts)
{
    table.cell(row, 2).text = std::to_string(counts.tickets);
    table.cell(row, 3).text = amountText(counts.cost);
    const std::optional<Tier> best = counts.best();
    table.cell(row, 4).text = best ? std::string(tierCaption(*best)) : std::string();
    for (const Tier tier : kTiers) {
        table.cell(row, 5 + int(indexOf(tier))).text = std::to_string(counts.hits[indexOf(tier)]);
    }
    table.cell(row, 10).text = amountText(counts.won);
}

} // namespace

views::ViewTable ticketBookTable(const TicketBook& book)
{
    std::vector<views::ViewColumn> columns{
        {"Date", 80}, {"Numbers", 130}, {"Tickets", 60}, {"Cost", 80}, {"Best", 50}};
    for (const Tier tier : kTiers) {
        columns.push_back({std::string(tierCaption(tier)), 50});
    }
    columns.push_back({"Won", 90});
    views::ViewTable table(std::move(columns));
    const int rows = int(book.draws.size());
    table.setRowCount(rows + 1);
    for (int row = 0; row < rows; ++row) {
        const DrawTickets& draw = book.draws[std::size_t(rows - 1 - row)];
        table.cell(row, 0).text = draw.draw.round > 1
                                      ? draw.draw.date + " (" + std::to_string(draw.draw.round) + ")"
                                      : draw.draw.date;
        table.cell(row, 1).text = numbersText(draw.draw.numbers);
        fillCounts(table, row, draw);
    }
    table.cell(rows, 0).text = "Total";
    fillCounts(table, rows, book.total());
    for (int column = 0; column < table.columnCount(); ++column) {
        table.cell(rows, column).bold = true;
        table.cell(rows, column).background = kTotalColour;
    }
    return table;
}

views::ViewTable ticketSetsTable(const TicketBook& book)
{
    views::ViewTable table({{"From", 80},
                            {"Draws", 50},
                            {"Tickets", 60},
                            {"Source", 160},
                            {"Stored", 60},
                            {"Cost", 80},
                            {"Won", 90}});
    table.setRowCount(int(book.sets.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const SetStanding& set = book.sets[std::size_t(row)];
        table.cell(row, 0).text = set.firstDate;
        table.cell(row, 1).text = std::to_string(set.drawCount);
        table.cell(row, 2).text = std::to_string(set.tickets);
        table.cell(row, 3).text = set.source;
        table.cell(row, 4).text = std::to_string(set.drawsStored);
        table.cell(row, 5).text = amountText(set.cost);
        table.cell(row, 6).text = amountText(set.won);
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
        balance.points.push_back({double(i), value, draw.draw.date, kBalanceColour});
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
