#include "core/filtration/selection/selectionfile.h"

#include "core/text/numbertext.h"
#include "core/text/textlines.h"
#include "core/text/wholenumber.h"

#include <algorithm>

namespace kw::filtration {

std::string SelectionFile::text(int ballCount, const std::vector<int>& pool)
{
    std::string text = "Kestrelwing\r\n" + std::to_string(ballCount) + "\r\nR:";
    for (const int number : pool) {
        appendTwoDigits(text, number);
    }
    text += "\r\n";
    return text;
}

WindowText wrongGameFileText(std::string_view secondLine, int ballCount)
{
    int savedFor = 0;
    if (!readWholeNumber(secondLine, savedFor) || savedFor <= 0) {
        return KW_TRANSLATE_NOOP("OptionFiles", "This file names no game on its second line: it is no "
                                                "selection or filter file of this program.");
    }
    return {KW_TRANSLATE_NOOP("OptionFiles",
                              "This file was saved for a game of numbers 1..%1, and the current "
                              "game draws from 1..%2: open a file saved for this game."),
            {std::to_string(savedFor), std::to_string(ballCount)}};
}

std::string wrongGameFileMessage(std::string_view secondLine, int ballCount)
{
    return wrongGameFileText(secondLine, ballCount).english();
}

Expected<SelectionFile::Reading> SelectionFile::read(std::string_view text, int ballCount)
{
    const std::vector<std::string_view> lines = textLines(text);
    if (lines.size() < 2 || lines[1] != std::to_string(ballCount)) {
        return Failure(wrongGameFileText(lines.size() < 2 ? std::string_view() : lines[1], ballCount));
    }
    Reading reading;
    if (lines.size() < 3 || lines[2].size() < 2) {
        return reading;
    }
    const std::string_view numbers = lines[2].substr(2);
    for (std::size_t at = 0; at + 1 < numbers.size(); at += 2) {
        const char tens = numbers[at];
        const char units = numbers[at + 1];
        if (tens < '0' || tens > '9' || units < '0' || units > '9') {
            break;
        }
        const int number = (tens - '0') * 10 + (units - '0');
        if (number < 1 || number > ballCount) {
            break;
        }
        ++reading.pairsTaken;
        if (std::find(reading.pool.begin(), reading.pool.end(), number) == reading.pool.end()) {
            reading.pool.push_back(number);
        }
    }
    std::sort(reading.pool.begin(), reading.pool.end());
    return reading;
}

} // namespace kw::filtration
