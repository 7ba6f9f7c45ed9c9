#include "core/tickets/typedtickets.h"

#include "core/tickets/ticketrules.h"

#include <array>
#include <optional>
#include <string>

namespace kw::tickets {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// The typed tickets, one text each: blanks around a comma belong to the ticket, other blanks, line
/// breaks and ";" part tickets.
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
        if (pendingBreak && c != ',' && current.back() != ',') {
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

/// The six numbers of "1,22,3,4,5,6": nothing unless there are six items of one or two digits.
std::optional<std::array<int, 6>> numbersOf(const std::string& text)
{
    std::array<int, 6> numbers{};
    std::size_t count = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        if (item.empty() || item.size() > 2 || item.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        if (count == numbers.size()) {
            return std::nullopt;
        }
        numbers[count++] = std::stoi(item);
        start = comma + 1;
    }
    if (count != numbers.size()) {
        return std::nullopt;
    }
    return numbers;
}

} // namespace

Expected<std::vector<Combination>> parseTypedTickets(std::string_view text, int ballCount)
{
    std::vector<Combination> tickets;
    const std::vector<std::string> texts = ticketTexts(text);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::optional<std::array<int, 6>> numbers = numbersOf(texts[i]);
        const std::optional<Combination> ticket = numbers ? ticketOf(*numbers, ballCount) : std::nullopt;
        if (!ticket) {
            return Failure("Ticket " + std::to_string(i + 1) + " \"" + texts[i] + "\" " +
                           notATicketText(ballCount) + "; no ticket was recorded.");
        }
        tickets.push_back(*ticket);
    }
    if (tickets.empty()) {
        return Failure("There is no ticket to record.");
    }
    return tickets;
}

} // namespace kw::tickets
