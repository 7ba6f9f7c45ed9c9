#pragma once

#include "core/filtration/check/ticketcheck.h"
#include "core/views/viewtable.h"

#include <string>

namespace kw::filtration {

/// The check as CSV: "date,numbers,match6,match5,match4,match3" (for k main numbers match k down to
/// match3), one row per draw, oldest first, its main numbers; then "total,," and the column sums; lines
/// end with LF.
std::string checkCsv(const TicketCheck& check);

/// The check as a grid: date, numbers, the tickets with 6, 5, 4 and 3 numbers (k down to 3), the best
/// ticket (its position and numbers, and how many it holds), then a total row.
views::ViewTable checkTable(const TicketCheck& check);

} // namespace kw::filtration
