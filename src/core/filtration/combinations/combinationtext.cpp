#include "core/filtration/combinations/combinationtext.h"

#include "core/text/numbertext.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kw::filtration {

namespace {

std::string numbersAfter(std::size_t leadingBlanks, const Record& record)
{
    std::string text(leadingBlanks, ' ');
    for (std::size_t i = 0; i < record.numbers.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        appendTwoDigits(text, record.numbers[i]);
    }
    if (!record.second.empty()) {
        text += " +";
        for (const std::uint8_t number : record.second) {
            text += ' ';
            appendTwoDigits(text, number);
        }
    }
    return text;
}

/// The values v of 1..largest (at most 90) whose two-digit form occurs in the text, ascending, when
/// there are exactly `wanted` of them.
template <typename List> std::optional<List> valuesIn(std::string_view text, int largest, std::size_t wanted)
{
    // A value's two-digit form occurs in the text exactly when some two neighbouring characters are
    // those digits, so one walk over the text finds every value at once.
    std::array<std::uint64_t, 2> seen{}; // bit v % 64 of word v / 64 for each value v
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const int tens = text[i] - '0';
        const int units = text[i + 1] - '0';
        if (tens >= 0 && tens <= 9 && units >= 0 && units <= 9) {
            const int value = tens * 10 + units;
            if (value >= 1 && value <= largest && value <= kMaxDrumBallCount) {
                seen[static_cast<std::size_t>(value / 64)] |= std::uint64_t{1} << (value % 64);
            }
        }
    }
    List values{};
    for (std::size_t word = 0; word < seen.size(); ++word) {
        for (std::uint64_t bits = seen[word]; bits != 0; bits &= bits - 1) {
            if (values.size() == wanted) {
                return std::nullopt;
            }
            values.push_back(
                static_cast<std::uint8_t>(64 * word + static_cast<std::size_t>(std::countr_zero(bits))));
        }
    }
    if (values.size() != wanted) {
        return std::nullopt;
    }
    return values;
}

} // namespace

std::string drawingsText(const Record& record)
{
    return numbersAfter(2, record);
}

std::string drawingsText(const Combination& record)
{
    return drawingsText(Record::of(record));
}

std::string resultLineText(const Record& record)
{
    return numbersAfter(1, record);
}

std::string resultLineText(const Combination& record)
{
    return resultLineText(Record::of(record));
}

std::optional<Combination> parseResultLine(std::string_view line, int ballCount)
{
    const std::optional<Record> record =
        parseResultLine(line, RecordLayout{6, std::min(ballCount, kMaxBallCount), 0, 0});
    if (!record) {
        return std::nullopt;
    }
    Combination six{};
    std::copy(record->numbers.begin(), record->numbers.end(), six.begin());
    return six;
}

std::optional<Record> parseResultLine(std::string_view line, const RecordLayout& layout)
{
    std::string_view main = line;
    std::string_view second;
    if (layout.hasSecondDrum()) {
        const std::size_t plus = line.find('+');
        if (plus == std::string_view::npos) {
            return std::nullopt;
        }
        main = line.substr(0, plus);
        second = line.substr(plus + 1);
    }
    Record record;
    const std::optional<MainNumbers> numbers =
        valuesIn<MainNumbers>(main, layout.mainLargest, static_cast<std::size_t>(layout.mainCount));
    if (!numbers) {
        return std::nullopt;
    }
    record.numbers = *numbers;
    if (layout.hasSecondDrum()) {
        const std::optional<SecondNumbers> drawn = valuesIn<SecondNumbers>(
            second, layout.secondLargest, static_cast<std::size_t>(layout.secondCount));
        if (!drawn) {
            return std::nullopt;
        }
        record.second = *drawn;
    }
    return record;
}

} // namespace kw::filtration
