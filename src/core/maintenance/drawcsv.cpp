#include "core/maintenance/drawcsv.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/officialfields.h"
#include "core/text/quotedinput.h"

#include <array>
#include <set>
#include <vector>

namespace kw::maintenance {

namespace {

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

bool parseInt(std::string_view s, int& value)
{
    return readWholeNumber(trimmed(s), value);
}

// Checks one data row; returns the reason it is bad, or an empty text.
std::string readRow(std::string_view line, int ballCount, int bonusCount, Draw& draw)
{
    const std::vector<std::string_view> fields = splitFields(line);
    if (fields.size() < 7 || fields.size() > 9) {
        return "expected a date, six numbers and up to two bonus numbers";
    }
    const std::string_view date = trimmed(fields[0]);
    if (!isIsoDate(date)) {
        return quotedInput(date) + " is not a date written yyyy-mm-dd";
    }
    draw.date = std::string(date);
    std::array<int, 6> numbers{};
    for (std::size_t i = 0; i < 6; ++i) {
        parseInt(fields[i + 1], numbers[i]); // a cell that is no number stays 0, which is refused
    }
    if (std::string problem = numbersProblem(numbers, ballCount); !problem.empty()) {
        return problem;
    }
    for (const int n : numbers) {
        draw.numbers.push_back(static_cast<std::uint8_t>(n));
    }
    for (std::size_t b = 0; b < 2; ++b) {
        const std::size_t index = 7 + b;
        const std::string_view cell = index < fields.size() ? trimmed(fields[index]) : std::string_view{};
        if (cell.empty()) {
            continue;
        }
        if (static_cast<int>(b) >= bonusCount) {
            return "this game has " + std::to_string(bonusCount) + " bonus number" +
                   (bonusCount == 1 ? "" : "s");
        }
        int n = 0;
        parseInt(cell, n);
        if (std::string problem = bonusProblem(n, ballCount); !problem.empty()) {
            return problem;
        }
        draw.setBonus(b, n);
    }
    return {};
}

} // namespace

Expected<DrawList> readDrawCsv(std::string_view text, int ballCount, int bonusCount)
{
    DrawList draws;
    const auto fail = [](int line, const std::string& reason) {
        return Failure("line " + std::to_string(line) + ": " + reason);
    };
    text = withoutByteOrderMark(text);
    std::set<std::string> dates;
    int lineNumber = 0;
    bool headerSeen = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (!headerSeen) {
            if (!sameTextIgnoringCase(line, kDrawCsvHeader)) {
                return fail(lineNumber, "the first line must be the header " + std::string(kDrawCsvHeader));
            }
            headerSeen = true;
            continue;
        }
        if (line.empty()) {
            continue;
        }
        Draw draw;
        std::string reason = readRow(line, ballCount, bonusCount, draw);
        if (!reason.empty()) {
            return fail(lineNumber, reason);
        }
        if (std::string repeat = nextRoundProblem(draws, draw); !repeat.empty()) {
            return fail(lineNumber, repeat);
        }
        if (draw.round == 1 && !dates.insert(draw.date).second) {
            return fail(lineNumber, "the date " + draw.date + " appears twice in the file");
        }
        draws.push_back(std::move(draw));
    }
    if (!headerSeen) {
        return fail(1, "the file is empty; it must start with the header " + std::string(kDrawCsvHeader));
    }
    return draws;
}

std::string writeDrawCsv(const DrawList& draws, int bonusCount)
{
    std::string out = "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n";
    for (const Draw& draw : draws) {
        out += draw.date;
        for (std::uint8_t n : draw.numbers) {
            out += ',';
            out += std::to_string(n);
        }
        out += ',';
        if (bonusCount >= 1 && draw.bonusAt(0) > 0) {
            out += std::to_string(draw.bonusAt(0));
        }
        out += ',';
        if (bonusCount >= 2 && draw.bonusAt(1) > 0) {
            out += std::to_string(draw.bonusAt(1));
        }
        out += '\n';
    }
    return out;
}

} // namespace kw::maintenance
