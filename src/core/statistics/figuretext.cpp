#include "core/statistics/figuretext.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace kw::statistics {

std::string significantText(double value, int digits)
{
    std::array<char, 64> buffer{};
    // to_chars with a precision writes what printf's %.*g writes, in the C locale.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, digits);
    if (error != std::errc()) {
        return {};
    }
    return std::string(buffer.data(), end);
}

std::string groupedDigits(const std::string& number)
{
    const std::size_t first = !number.empty() && number.front() == '-' ? 1 : 0;
    const std::size_t point = std::min(number.find('.'), number.size());
    std::string grouped;
    for (std::size_t i = 0; i < number.size(); ++i) {
        if (i > first && i < point && (point - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += number[i];
    }
    return grouped;
}

} // namespace kw::statistics
