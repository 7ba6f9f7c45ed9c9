#include "core/tickets/ticketrules.h"

#include "core/text/isodate.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kw::tickets {

namespace {

/// "five", "six": how many numbers a drum gives a ticket, in words.
std::string countWord(int count)
{
    constexpr std::array<std::string_view, 8> kWords{"no",   "one",  "two", "three",
                                                     "four", "five", "six", "seven"};
    return count >= 0 && count < int(kWords.size()) ? std::string(kWords[std::size_t(count)])
                                                    : std::to_string(count);
}

/// Whether the numbers are `count` distinct ascending numbers of 1..largest.
template <typename Numbers> bool holdsAscending(const Numbers& numbers, int count, int largest)
{
    return int(numbers.size()) == count &&
           (numbers.empty() || (numbers.front() >= 1 && numbers.back() <= largest)) &&
           std::adjacent_find(numbers.begin(), numbers.end(), [](auto a, auto b) { return a >= b; }) ==
               numbers.end();
}

} // namespace

std::string notATicketText(const GameShape& shape)
{
    std::string text =
        "is not " + countWord(shape.mainCount) + " distinct numbers in 1.." + std::to_string(shape.ballCount);
    if (shape.hasSecondDrum()) {
        text += " + " + countWord(shape.secondCount) +
                (shape.secondCount == 1 ? " number" : " distinct numbers") + " in 1.." +
                std::to_string(shape.secondBallCount);
    }
    return text;
}

bool isTicketOf(const Ticket& ticket, const GameShape& shape)
{
    return holdsAscending(ticket.main, shape.mainCount, shape.ballCount) &&
           holdsAscending(ticket.second, shape.secondCount, shape.secondBallCount);
}

std::optional<Ticket> ticketOf(std::span<const int> main, std::span<const int> second, const GameShape& shape)
{
    if (int(main.size()) != shape.mainCount || int(second.size()) != shape.secondCount) {
        return std::nullopt;
    }
    const auto sorted = [](std::span<const int> numbers) {
        std::vector<int> ascending(numbers.begin(), numbers.end());
        std::sort(ascending.begin(), ascending.end());
        return ascending;
    };
    Ticket ticket;
    for (const int number : sorted(main)) {
        ticket.main.push_back(static_cast<std::uint8_t>(std::clamp(number, 0, 255)));
    }
    for (const int number : sorted(second)) {
        ticket.second.push_back(static_cast<std::uint8_t>(std::clamp(number, 0, 255)));
    }
    return isTicketOf(ticket, shape) ? std::optional<Ticket>(ticket) : std::nullopt;
}

bool bookAmountsFit(const std::vector<TicketSet>& sets, const PrizeTable& prizes)
{
    Cents largest = prizes.priceOrZero();
    for (const std::optional<Cents>& prize : prizes.prizes) {
        largest = std::max(largest, prize.value_or(0));
    }
    const auto outside = [](std::optional<Cents> amount) {
        return amount && (*amount < 0 || *amount > kLargestAmount);
    };
    if (outside(prizes.price) || std::any_of(prizes.prizes.begin(), prizes.prizes.end(), outside)) {
        return false;
    }
    Cents most = 0;
    for (const TicketSet& set : sets) {
        Cents plays = 0;
        Cents worth = 0;
        if (__builtin_mul_overflow(Cents(set.tickets.size()), Cents(std::max(set.drawCount, 0)), &plays) ||
            __builtin_mul_overflow(plays, largest, &worth) || __builtin_add_overflow(most, worth, &most)) {
            return false;
        }
    }
    return true;
}

Failure noTicketToRecord()
{
    return Failure(WindowText(KW_TRANSLATE_NOOP("Tickets", "There is no ticket to record.")));
}

Expected<void> checkTicketSet(const TicketSet& set, const GameShape& shape)
{
    if (!isIsoDate(set.firstDate)) {
        return Failure(
            WindowText(KW_TRANSLATE_NOOP("Tickets", "The draw date \"%1\" is not a date written yyyy-mm-dd."),
                       {set.firstDate}));
    }
    if (set.drawCount < 1 || set.drawCount > kMaxDrawsPerSet) {
        return Failure(
            WindowText(KW_TRANSLATE_NOOP("Tickets", "Tickets are played for 1 to %1 draws, not %2."),
                       {std::to_string(kMaxDrawsPerSet), std::to_string(set.drawCount)}));
    }
    if (set.tickets.empty()) {
        return noTicketToRecord();
    }
    if (set.tickets.size() > kMaxTicketsPerSet) {
        return Failure(WindowText(
            KW_TRANSLATE_NOOP("Tickets",
                              "A set of tickets holds at most %1 tickets, not %2; no ticket was recorded."),
            {std::to_string(kMaxTicketsPerSet), std::to_string(set.tickets.size())}));
    }
    for (std::size_t i = 0; i < set.tickets.size(); ++i) {
        if (!isTicketOf(set.tickets[i], shape)) {
            return Failure("Ticket " + std::to_string(i + 1) + " (" + ticketText(set.tickets[i]) + ") " +
                           notATicketText(shape) + "; no ticket was recorded.");
        }
    }
    return {};
}

} // namespace kw::tickets
