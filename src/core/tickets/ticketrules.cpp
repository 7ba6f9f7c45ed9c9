#include "core/tickets/ticketrules.h"

#include "core/filtration/combinations/recordcheck.h"
#include "core/text/isodate.h"
#include "core/text/numbertext.h"

#include <algorithm>

namespace kw::tickets {

std::string notATicketText(int ballCount)
{
    return "is not six distinct numbers in 1.." + std::to_string(ballCount);
}

std::optional<Combination> ticketOf(std::array<int, 6> numbers, int ballCount)
{
    std::sort(numbers.begin(), numbers.end());
    if (numbers.front() < 1 || numbers.back() > ballCount || numbers.back() > kMaxBallCount ||
        std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end()) {
        return std::nullopt;
    }
    Combination ticket{};
    for (std::size_t i = 0; i < ticket.size(); ++i) {
        ticket[i] = static_cast<std::uint8_t>(numbers[i]);
    }
    return ticket;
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

Expected<void> checkTicketSet(const TicketSet& set, int ballCount)
{
    if (!isIsoDate(set.firstDate)) {
        return Failure("The draw date \"" + set.firstDate + "\" is not a date written yyyy-mm-dd.");
    }
    if (set.drawCount < 1 || set.drawCount > kMaxDrawsPerSet) {
        return Failure("Tickets are played for 1 to " + std::to_string(kMaxDrawsPerSet) + " draws, not " +
                       std::to_string(set.drawCount) + ".");
    }
    if (set.tickets.empty()) {
        return Failure("There is no ticket to record.");
    }
    if (set.tickets.size() > kMaxTicketsPerSet) {
        return Failure("A set of tickets holds at most " + std::to_string(kMaxTicketsPerSet) +
                       " tickets, not " + std::to_string(set.tickets.size()) + "; no ticket was recorded.");
    }
    for (std::size_t i = 0; i < set.tickets.size(); ++i) {
        if (!filtration::isValidRecord(set.tickets[i], ballCount)) {
            return Failure("Ticket " + std::to_string(i + 1) + " (" + numbersText(set.tickets[i]) + ") " +
                           notATicketText(ballCount) + "; no ticket was recorded.");
        }
    }
    return {};
}

} // namespace kw::tickets
