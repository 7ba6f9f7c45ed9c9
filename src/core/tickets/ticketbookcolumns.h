#pragma once

#include "core/tickets/prizetier.h"
#include "core/tickets/ticketbook.h"
#include "core/views/viewtable.h"

#include <string>

namespace kw::tickets {

/// What a column of a row of the ticket book holds.
enum class BookField { Date, Numbers, Tickets, Cost, Best, Hits, Won };

/// The columns of a row of the ticket book of a game, in the order the My Tickets grid shows them: the
/// date, the numbers, the tickets, the cost, the best tier reached, the hits of each tier of the game's
/// list in the operator's order, and what was won. One row layout for the grid and the report, which
/// leaves the best tier out.
class BookColumns {
public:
    explicit BookColumns(TierList tiers);

    int count() const { return kFirstHits + int(m_tiers.size()) + 1; }
    BookField field(int column) const;
    /// The column of a field; for Hits, the first tier's.
    int indexOf(BookField field) const;
    /// The column of the hits of the tier of this place in the list.
    int hitsColumn(std::size_t tier) const { return kFirstHits + int(tier); }

    /// The column as the grid heads it, with its width: "Date", "Numbers", "Tickets", "Cost", "Best", the
    /// tiers' captions ("5+B"), "Won".
    views::ViewColumn gridColumn(int column) const;
    /// The column's name in the report: "date", "numbers", "tickets", "cost", the tiers' names ("match5b",
    /// "m5s1"), "won"; empty for the best tier, which the report leaves out.
    std::string reportName(int column) const;
    /// The cell of a draw's row, or of the total row (whose draw is empty), in the column: the draw's
    /// date and numbers (main numbers, then " + " and the second drum's; empty for the total), the
    /// counts, the amounts with two decimals and the best tier's caption; behind each count and amount
    /// its value (an amount in units).
    views::ViewCell cell(const DrawTickets& row, int column) const;

private:
    static constexpr int kFirstHits = 5;

    TierList m_tiers;
};

/// The cell of an amount: its text with two decimals and its value in units behind it.
views::ViewCell amountCell(Cents amount);

} // namespace kw::tickets
