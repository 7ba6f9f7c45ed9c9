#include "core/tickets/amount.h"

namespace kw::tickets {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<Cents> parseAmount(std::string_view text)
{
    const std::size_t point = text.find('.');
    const std::string_view units = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (units.empty() || units.size() > 15 || decimals.size() > 2 ||
        (point != std::string_view::npos && decimals.empty())) {
        return std::nullopt;
    }
    Cents amount = 0;
    for (const char c : units) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        amount = amount * 10 + (c - '0');
    }
    for (std::size_t i = 0; i < 2; ++i) {
        if (i < decimals.size() && !isDigit(decimals[i])) {
            return std::nullopt;
        }
        amount = amount * 10 + (i < decimals.size() ? decimals[i] - '0' : 0);
    }
    if (amount > kLargestAmount) {
        return std::nullopt;
    }
    return amount;
}

std::string amountText(Cents amount)
{
    const bool negative = amount < 0;
    // A book's sums stay within the range whatever is recorded (bookAmountsFit), so that a balance is
    // never the lowest value, and the negation cannot overflow.
    const Cents magnitude = negative ? -amount : amount;
    std::string hundredths = std::to_string(magnitude % 100);
    if (hundredths.size() < 2) {
        hundredths.insert(0, 1, '0');
    }
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + '.' + hundredths;
}

} // namespace kw::tickets
