#pragma once

#include "core/tickets/ticketbook.h"
#include "core/tickets/tier.h"
#include "core/views/viewtable.h"

#include <array>
#include <string_view>

namespace kw::tickets {

/// The columns of a row of the ticket book, in the order the My Tickets grid shows them: one row
/// layout for the grid and the report, which leaves the best tier out.
enum class BookColumn {
    Date,
    Numbers,
    Tickets,
    Cost,
    Best,
    Match6,
    Match5Bonus,
    Match5,
    Match4,
    Match3,
    Won
};

inline constexpr std::array kBookColumns{BookColumn::Date,        BookColumn::Numbers, BookColumn::Tickets,
                                         BookColumn::Cost,        BookColumn::Best,    BookColumn::Match6,
                                         BookColumn::Match5Bonus, BookColumn::Match5,  BookColumn::Match4,
                                         BookColumn::Match3,      BookColumn::Won};

constexpr int indexOf(BookColumn column)
{
    return static_cast<int>(column);
}

/// The column of the tickets that hit the tier.
constexpr BookColumn hitsColumn(Tier tier)
{
    return static_cast<BookColumn>(indexOf(BookColumn::Match6) + static_cast<int>(indexOf(tier)));
}

/// The column as the grid heads it, with its width: "Date", "Numbers", "Tickets", "Cost", "Best", the
/// tiers' captions ("5+B"), "Won".
views::ViewColumn bookGridColumn(BookColumn column);

/// The column's name in the report: "date", "numbers", "tickets", "cost", the tiers' names ("match5b"),
/// "won"; empty for the best tier, which the report leaves out.
std::string_view bookReportName(BookColumn column);

/// The cell of an amount: its text with two decimals and its value in units behind it.
views::ViewCell amountCell(Cents amount);

/// The cell of a draw's row, or of the total row (whose draw is empty), in the column: the draw's
/// date and numbers (empty for the total), the counts, the amounts with two decimals and the best
/// tier's caption; behind each count and amount its value (an amount in units).
views::ViewCell bookCell(const DrawTickets& row, BookColumn column);

} // namespace kw::tickets
