/*
 * Writes a ticket's numbers as text, the second drum's after a plus sign; without second-drum
 * numbers the text ends after the main ones.
 */
#include "core/tickets/ticket.h"

#include "core/text/numbertext.h"

namespace kw::tickets {

std::string drumsText(const MainNumbers& main, const SecondNumbers& second)
{
    std::string text = numbersText(main);
    for (std::size_t i = 0; i < second.size(); ++i) {
        text += i == 0 ? " + " : " ";
        appendTwoDigits(text, second[i]);
    }
    return text;
}

std::string ticketText(const Ticket& ticket)
{
    return drumsText(ticket.main, ticket.second);
}

} // namespace kw::tickets
