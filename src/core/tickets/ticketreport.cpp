#include "core/tickets/ticketreport.h"

#include "core/text/numbertext.h"

namespace kw::tickets {

namespace {

/// ",T,C,h6,h5b,h5,h4,h3,W": the counts and amounts of a row after its date and numbers.
std::string countsText(const DrawTickets& row)
{
    std::string text = ',' + std::to_string(row.tickets) + ',' + amountText(row.cost);
    for (const std::uint64_t hits : row.hits) {
        text += ',' + std::to_string(hits);
    }
    return text + ',' + amountText(row.won) + '\n';
}

} // namespace

std::string ticketReportCsv(const TicketBook& book)
{
    std::string text = "date,numbers,tickets,cost";
    for (const Tier tier : kTiers) {
        text += ',';
        text += tierName(tier);
    }
    text += ",won\n";
    for (const DrawTickets& row : book.draws) {
        text += row.draw.date + ',' + numbersText(row.draw.numbers) + countsText(row);
    }
    text += "total," + countsText(book.total());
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
