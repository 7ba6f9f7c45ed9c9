#include "core/tickets/typedtickets.h"

#include "core/tickets/ticketrules.h"

#include <optional>
#include <string>

namespace kw::tickets {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// Whether the character joins the numbers of one ticket: "," between numbers of a drum, "+" before
/// the second drum's.
bool joins(char c)
{
    return c == ',' || c == '+';
}

/// The typed tickets, one text each: blanks around a "," or a "+" belong to the ticket, other blanks,
/// line breaks and ";" part tickets.
std::vector<std::string> ticketTexts(std::string_view text)
{
    std::vector<std::string> texts;
    std::string current;
    bool pendingBreak = false;
    for (const char c : text) {
        if (isBlank(c) || c == ';') {
            pendingBreak = pendingBreak || !current.empty();
            continue;
        }
        if (pendingBreak && !joins(c) && !joins(current.back())) {
            texts.push_back(current);
            current.clear();
        }
        pendingBreak = false;
        current += c;
    }
    if (!current.empty()) {
        texts.push_back(current);
    }
    return texts;
}

/// The numbers of "1,22,3": nothing unless each item is one or two digits.
std::optional<std::vector<int>> numbersOf(std::string_view text)
{
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        if (item.empty() || item.size() > 2 ||
            item.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        numbers.push_back(std::stoi(std::string(item)));
        start = comma + 1;
    }
    return numbers;
}

/// The ticket of "1,22,3,4,5,6" or, in a game with a second drum, "3,11,24,40,62+17"; nothing unless it
/// is a ticket of the game.
std::optional<Ticket> typedTicket(std::string_view text, const GameShape& shape)
{
    const std::size_t plus = text.find('+');
    const std::optional<std::vector<int>> main = numbersOf(text.substr(0, plus));
    std::optional<std::vector<int>> second = std::vector<int>();
    if (plus != std::string_view::npos) {
        second = numbersOf(text.substr(plus + 1));
    }
    if (!main || !second) {
        return std::nullopt;
    }
    return ticketOf(*main, *second, shape);
}

} // namespace

Expected<std::vector<Ticket>> parseTypedTickets(std::string_view text, const GameShape& shape)
{
    std::vector<Ticket> tickets;
    const std::vector<std::string> texts = ticketTexts(text);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::optional<Ticket> ticket = typedTicket(texts[i], shape);
        if (!ticket) {
            return Failure("Ticket " + std::to_string(i + 1) + " \"" + texts[i] + "\" " +
                           notATicketText(shape) + "; no ticket was recorded.");
        }
        tickets.push_back(*ticket);
    }
    if (tickets.empty()) {
        return noTicketToRecord();
    }
    return tickets;
}

} // namespace kw::tickets
