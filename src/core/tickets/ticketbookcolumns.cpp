/*
 * Maps a column index of a ticket book row to a heading, width, report name or cell. The layout is
 * five fixed columns, then one per prize tier, then the winnings, so the last position shifts with
 * the tier list given to the constructor. The methods that describe or fill a column first ask
 * field() what kind it is, then read either the fixed table or the tier list.
 */
#include "core/tickets/ticketbookcolumns.h"

#include "core/model/windowtext.h"
#include "core/tickets/ticket.h"

#include <string>

namespace kw::tickets {

namespace {

/// How the grid heads a column of each field but the hits, how wide, and how the report names it.
struct FieldFacts {
    BookField field;
    std::string_view heading;
    int width;
    std::string_view reportName;
};

constexpr FieldFacts kFields[] = {
    {BookField::Date, KW_TRANSLATE_NOOP("Analysis", "Date").english, 80, "date"},
    {BookField::Numbers, KW_TRANSLATE_NOOP("Analysis", "Numbers").english, 130, "numbers"},
    {BookField::Tickets, KW_TRANSLATE_NOOP("Analysis", "Tickets").english, 60, "tickets"},
    {BookField::Cost, KW_TRANSLATE_NOOP("Analysis", "Cost").english, 80, "cost"},
    {BookField::Best, KW_TRANSLATE_NOOP("Analysis", "Best").english, 50, {}},
    {BookField::Won, KW_TRANSLATE_NOOP("Analysis", "Won").english, 90, "won"},
};

constexpr int kHitsWidth = 50;

const FieldFacts& factsOf(BookField field)
{
    for (const FieldFacts& facts : kFields) {
        if (facts.field == field) {
            return facts;
        }
    }
    // Hits is the one field without a row above, so callers deal with Hits before they come here;
    // otherwise it would get the facts of Date.
    return kFields[0];
}

views::ViewCell countCell(std::uint64_t count)
{
    return views::numberCell(std::to_string(count), double(count));
}

} // namespace

BookColumns::BookColumns(TierList tiers) : m_tiers(std::move(tiers)) {}

BookField BookColumns::field(int column) const
{
    // The cast holds only while the first five enumerators stand in column order. With three
    // tiers, columns 5 to 7 are Hits and column 8 is Won.
    if (column < kFirstHits) {
        return static_cast<BookField>(column);
    }
    return column < kFirstHits + int(m_tiers.size()) ? BookField::Hits : BookField::Won;
}

int BookColumns::indexOf(BookField field) const
{
    // Won is enumerator 6, but its column moves with the tiers: with five tiers it is column 10.
    // Hits needs no case of its own, since its enumerator equals kFirstHits.
    if (field == BookField::Won) {
        return count() - 1;
    }
    return static_cast<int>(field);
}

views::ViewColumn BookColumns::gridColumn(int column) const
{
    const BookField kind = field(column);
    if (kind == BookField::Hits) {
        return {prizeTierCaption(m_tiers[std::size_t(column - kFirstHits)]), kHitsWidth};
    }
    const FieldFacts& facts = factsOf(kind);
    return {std::string(facts.heading), facts.width};
}

std::string BookColumns::reportName(int column) const
{
    const BookField kind = field(column);
    if (kind == BookField::Hits) {
        return prizeTierName(m_tiers[std::size_t(column - kFirstHits)]);
    }
    return std::string(factsOf(kind).reportName);
}

views::ViewCell BookColumns::cell(const DrawTickets& row, int column) const
{
    switch (field(column)) {
    case BookField::Date:
        return views::textCell(row.draw.date);
    case BookField::Numbers:
        return views::textCell(row.draw.date.empty() ? std::string()
                                                     : drumsText(row.draw.numbers, row.draw.second));
    case BookField::Tickets:
        return countCell(row.tickets);
    case BookField::Cost:
        return amountCell(row.cost);
    case BookField::Best: {
        const std::optional<std::size_t> best = row.best();
        // The bound check covers a row scored at a longer tier list than this layout has; such a
        // row shows no caption.
        return views::textCell(best && *best < m_tiers.size() ? prizeTierCaption(m_tiers[*best])
                                                              : std::string());
    }
    case BookField::Hits:
        return countCell(row.hitsOf(std::size_t(column - kFirstHits)));
    case BookField::Won:
        break;
    }
    return amountCell(row.won);
}

views::ViewCell amountCell(Cents amount)
{
    // The value behind the text is in units, so 1250 cents carry 12.5.
    return views::numberCell(amountText(amount), double(amount) / 100);
}

} // namespace kw::tickets
