#include "core/views/drawtext.h"

#include <algorithm>

namespace kw::views {

std::string shortDate(std::string_view date)
{
    // The century is dropped so that the column stays narrow.
    return std::string(date.substr(std::min<std::size_t>(2, date.size()), 8));
}

std::string twoDigits(int number)
{
    std::string text = std::to_string(number);
    if (text.size() < 2)
        text.insert(0, 2 - text.size(), '0');
    return text;
}

std::string numbersText(const MainNumbers& numbers)
{
    std::string text;
    text.reserve(numbers.size() * 3);
    for (const auto number : numbers) {
        if (!text.empty())
            text += ' ';
        text += twoDigits(number);
    }
    return text;
}

} // namespace kw::views
