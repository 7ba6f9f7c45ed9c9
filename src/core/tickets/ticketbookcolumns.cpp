#include "core/tickets/ticketbookcolumns.h"

#include "core/text/numbertext.h"

#include <string>

namespace kw::tickets {

namespace {

/// The tier of a column of hits, Match6 to Match3.
Tier tierOf(BookColumn column)
{
    return kTiers.at(std::size_t(indexOf(column) - indexOf(BookColumn::Match6)));
}

/// How the grid heads a column and how wide, and how the report names it.
struct ColumnFacts {
    std::string_view heading;
    int width;
    std::string_view reportName;
};

ColumnFacts factsOf(BookColumn column)
{
    switch (column) {
    case BookColumn::Date:
        return {"Date", 80, "date"};
    case BookColumn::Numbers:
        return {"Numbers", 130, "numbers"};
    case BookColumn::Tickets:
        return {"Tickets", 60, "tickets"};
    case BookColumn::Cost:
        return {"Cost", 80, "cost"};
    case BookColumn::Best:
        return {"Best", 50, {}};
    case BookColumn::Won:
        return {"Won", 90, "won"};
    case BookColumn::Match6:
    case BookColumn::Match5Bonus:
    case BookColumn::Match5:
    case BookColumn::Match4:
    case BookColumn::Match3:
        break;
    }
    return {tierCaption(tierOf(column)), 50, tierName(tierOf(column))};
}

views::ViewCell countCell(std::uint64_t count)
{
    return views::numberCell(std::to_string(count), double(count));
}

} // namespace

views::ViewCell amountCell(Cents amount)
{
    return views::numberCell(amountText(amount), double(amount) / 100);
}

views::ViewColumn bookGridColumn(BookColumn column)
{
    const ColumnFacts facts = factsOf(column);
    return {std::string(facts.heading), facts.width};
}

std::string_view bookReportName(BookColumn column)
{
    return factsOf(column).reportName;
}

views::ViewCell bookCell(const DrawTickets& row, BookColumn column)
{
    switch (column) {
    case BookColumn::Date:
        return views::textCell(row.draw.date);
    case BookColumn::Numbers:
        return views::textCell(row.draw.date.empty() ? std::string() : numbersText(row.draw.numbers));
    case BookColumn::Tickets:
        return countCell(row.tickets);
    case BookColumn::Cost:
        return amountCell(row.cost);
    case BookColumn::Best: {
        const std::optional<Tier> best = row.best();
        return views::textCell(best ? std::string(tierCaption(*best)) : std::string());
    }
    case BookColumn::Won:
        return amountCell(row.won);
    case BookColumn::Match6:
    case BookColumn::Match5Bonus:
    case BookColumn::Match5:
    case BookColumn::Match4:
    case BookColumn::Match3:
        break;
    }
    return countCell(row.hits[indexOf(tierOf(column))]);
}

} // namespace kw::tickets
