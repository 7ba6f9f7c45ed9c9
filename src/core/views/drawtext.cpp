#include "core/views/drawtext.h"

#include "core/text/numbertext.h"

#include <algorithm>

namespace kw::views {

namespace {

template <class Numbers> std::string joinedNumbers(const Numbers& numbers)
{
    std::string text;
    for (const int number : numbers) {
        if (!text.empty())
            text += ' ';
        if (number == 0)
            text += "--";
        else
            appendTwoDigits(text, number);
    }
    return text;
}

} // namespace

std::string shortDate(std::string_view date)
{
    // The century is dropped so that the column stays narrow.
    return std::string(date.substr(std::min<std::size_t>(2, date.size()), 8));
}

std::string bonusText(const BonusNumbers& bonus)
{
    return joinedNumbers(bonus);
}

std::string secondDrumText(const SecondNumbers& numbers)
{
    return joinedNumbers(numbers);
}

std::string withRoundMark(std::string shown, int round)
{
    return std::move(shown) + " #" + std::to_string(round);
}

bool sharesItsDate(const DrawList& draws, std::size_t index)
{
    return sharesItsDate(draws, index, [](const Draw& draw) -> const Draw& { return draw; });
}

} // namespace kw::views
