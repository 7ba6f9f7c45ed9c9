#include "core/tickets/ticketreport.h"

#include "core/tickets/ticketbookcolumns.h"

namespace kw::tickets {

namespace {

/// The row's cells of the columns the report writes, after the first, which the caller gives: ",07 13
/// 37 42 46 47,T,C,h6,h5b,h5,h4,h3,W".
std::string restOfRow(const BookColumns& columns, const DrawTickets& row)
{
    std::string text;
    for (int column = 1; column < columns.count(); ++column) {
        if (!columns.reportName(column).empty()) {
            text += ',' + columns.cell(row, column).text;
        }
    }
    return text + '\n';
}

} // namespace

std::string ticketReportCsv(const TicketBook& book)
{
    const BookColumns columns(book.prizes.tiers);
    std::string text;
    for (int column = 0; column < columns.count(); ++column) {
        if (const std::string name = columns.reportName(column); !name.empty()) {
            text += (column == 0 ? "" : ",") + name;
        }
    }
    text += '\n';
    for (const DrawTickets& row : book.draws) {
        text += columns.cell(row, columns.indexOf(BookField::Date)).text + restOfRow(columns, row);
    }
    text += "total" + restOfRow(columns, book.total());
    text += "balance,,," + amountText(book.balance()) + '\n';
    return text;
}

std::string tierList(const TierList& tiers)
{
    std::string text;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (i > 0) {
            text += i + 1 == tiers.size() ? " and " : ", ";
        }
        text += prizeTierName(tiers[i]);
    }
    return text;
}

} // namespace kw::tickets
