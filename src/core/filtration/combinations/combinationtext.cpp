#include "core/filtration/combinations/combinationtext.h"

#include "core/text/numbertext.h"

namespace kw::filtration {

namespace {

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
    // A value's two-digit form occurs in the line exactly when some two neighbouring characters are
    // those digits, so one walk over the line finds every value at once.
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const int tens = line[i] - '0';
        const int units = line[i + 1] - '0';
        if (tens >= 0 && tens <= 9 && units >= 0 && units <= 9) {
            const int value = tens * 10 + units;
            if (value >= 1 && value <= ballCount && value <= kMaxBallCount) {
                seen |= std::uint64_t{1} << value;
            }
        }
    }
    Combination record{};
    std::size_t found = 0;
    for (int value = 1; value <= kMaxBallCount && seen != 0; ++value) {
        if ((seen >> value) & 1U) {
            if (found == record.size()) {
                return std::nullopt;
            }
            record[found++] = static_cast<std::uint8_t>(value);
            seen &= ~(std::uint64_t{1} << value);
        }
    }
    if (found != record.size()) {
        return std::nullopt;
    }
    return record;
}

} // namespace kw::filtration
