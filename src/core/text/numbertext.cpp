#include "core/text/numbertext.h"

#include <array>

namespace kw {

void appendTwoDigits(std::string& text, int number)
{
    if (number >= 0 && number < 100) {
        text += static_cast<char>('0' + number / 10);
        text += static_cast<char>('0' + number % 10);
    } else {
        text += std::to_string(number);
    }
}

std::string twoDigits(int number)
{
    std::string text;
    appendTwoDigits(text, number);
    return text;
}

std::string countWord(int count)
{
    constexpr std::array<const char*, 8> kWords{"no", "one", "two", "three", "four", "five", "six", "seven"};
    return count >= 0 && count < static_cast<int>(kWords.size()) ? kWords[static_cast<std::size_t>(count)]
                                                                 : std::to_string(count);
}

std::string numbersText(const MainNumbers& numbers)
{
    std::string text;
    text.reserve(numbers.size() * 3);
    for (const auto number : numbers) {
        if (!text.empty())
            text += ' ';
        appendTwoDigits(text, number);
    }
    return text;
}

} // namespace kw
