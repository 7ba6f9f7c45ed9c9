#include "core/filtration/combinations/combinationtext.h"

namespace kw::filtration {

namespace {

void appendTwoDigits(std::string& text, int value)
{
    text += static_cast<char>('0' + value / 10 % 10);
    text += static_cast<char>('0' + value % 10);
}

std::string numbersAfter(std::size_t leadingBlanks, const Combination& record)
{
    std::string text(leadingBlanks, ' ');
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        appendTwoDigits(text, record[i]);
    }
    return text;
}

} // namespace

std::string numbersText(const Combination& record)
{
    return numbersAfter(0, record);
}

std::string drawingsText(const Combination& record)
{
    return numbersAfter(2, record);
}

std::string resultLineText(const Combination& record)
{
    return numbersAfter(1, record);
}

std::optional<Combination> parseResultLine(std::string_view line, int ballCount)
{
    Combination record{};
    std::size_t found = 0;
    std::string form;
    for (int value = 1; value <= ballCount; ++value) {
        form.clear();
        appendTwoDigits(form, value);
        if (line.find(form) == std::string_view::npos) {
            continue;
        }
        if (found == record.size()) {
            return std::nullopt;
        }
        record[found++] = static_cast<std::uint8_t>(value);
    }
    if (found != record.size()) {
        return std::nullopt;
    }
    return record;
}

} // namespace kw::filtration
