#include "core/maintenance/drawcheck.h"

#include <charconv>

namespace kw::maintenance {

std::string numbersProblem(const std::array<int, 6>& numbers, int ballCount)
{
    int previous = 0;
    for (int n : numbers) {
        if (n < 1 || n > ballCount || n <= previous) {
            return "the six numbers must be distinct, ascending and within 1.." + std::to_string(ballCount);
        }
        previous = n;
    }
    return {};
}

std::string bonusProblem(int bonus, int ballCount)
{
    if (bonus < 1 || bonus > ballCount) {
        return "a bonus number must be within 1.." + std::to_string(ballCount);
    }
    return {};
}

bool readWholeNumber(std::string_view text, int& value)
{
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return false;
    }
    int read = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = read;
    return true;
}

} // namespace kw::maintenance
