#include "core/tickets/ticketreport.h"

#include "core/text/numbertext.h"
#include "core/tickets/ticketbookcolumns.h"

namespace kw::tickets {

namespace {

/// The row's cells of the columns the report writes, after the first, which the caller gives: ",07 13
/// 37 42 46 47,T,C,h6,h5b,h5,h4,h3,W".
std::string restOfRow(const DrawTickets& row)
{
    std::string text;
    for (const BookColumn column : kBookColumns) {
        if (column != BookColumn::Date && !bookReportName(column).empty()) {
            text += ',' + bookCell(row, column).text;
        }
    }
    return text + '\n';
}

} // namespace

std::string ticketReportCsv(const TicketBook& book)
{
    std::string text;
    for (const BookColumn column : kBookColumns) {
        if (!bookReportName(column).empty()) {
            text += (column == BookColumn::Date ? "" : ",") + std::string(bookReportName(column));
        }
    }
    text += '\n';
    for (const DrawTickets& row : book.draws) {
        text += bookCell(row, BookColumn::Date).text + restOfRow(row);
    }
    text += "total" + restOfRow(book.total());
    text += "balance,,," + amountText(book.balance()) + '\n';
    return text;
}

std::string tierList(const std::vector<Tier>& tiers)
{
    std::string text;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (i > 0) {
            text += i + 1 == tiers.size() ? " and " : ", ";
        }
        text += tierName(tiers[i]);
    }
    return text;
}

} // namespace kw::tickets
