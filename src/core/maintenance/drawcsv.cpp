/*
 * Converts draw histories from and to CSV, with the columns derived from the game's shape.
 * readDrawCsv matches the first line against drawCsvHeader, then passes each filled line to
 * readRow, which splits it into cells, has the shared draw checks judge them and fills a Draw. The
 * list read so far then decides the draw's round, and a set of dates catches a date that comes
 * back later. The first bad row ends the reading with a failure that names its line, and no draws
 * are returned.
 */
#include "core/maintenance/drawcsv.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/officialfields.h"
#include "core/text/quotedinput.h"

#include <algorithm>
#include <set>
#include <vector>

namespace kw::maintenance {

namespace {

// The fields are views into `line` and stay valid only as long as its text. There is one field
// more than there are commas, so "a,,b" gives three with an empty one in the middle, and an empty
// line gives one empty field. Quotes have no special meaning.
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
    // The '\r' is dropped at the end only: it is what remains of a CRLF line end after the text is
    // split at '\n'.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

bool parseInt(std::string_view s, int& value)
{
    return readWholeNumber(trimmed(s), value);
}

std::string counted(int count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// What a row of the shape holds, for the message of a row that holds something else.
std::string expectedFields(const GameShape& shape)
{
    if (shape.isPickSix()) {
        return "a date, six numbers and up to two bonus numbers";
    }
    std::string text = "a date, " + counted(shape.mainCount, "number", "numbers");
    if (shape.bonusCount > 0) {
        // The "and" belongs before the last part: "a date, 5 numbers and 1 bonus cell", but "a
        // date, 5 numbers, 1 bonus cell and 1 number of the second drum".
        text +=
            (shape.hasSecondDrum() ? ", " : " and ") + counted(shape.bonusCount, "bonus cell", "bonus cells");
    }
    if (shape.hasSecondDrum()) {
        text += " and " + counted(shape.secondCount, "number", "numbers") + " of the second drum";
    }
    return text;
}

// Checks one data row; returns the reason it is bad, or an empty text.
std::string readRow(std::string_view line, const GameShape& shape, Draw& draw)
{
    const std::vector<std::string_view> fields = splitFields(line);
    // Cells are laid out as date, main, bonus, second drum. With five main numbers, no bonus and
    // one second-drum number, firstBonus and firstSecond are both 6 and a row has 7 cells.
    const std::size_t k = std::size_t(shape.mainCount);
    const std::size_t firstBonus = 1 + k;
    const std::size_t firstSecond = firstBonus + std::size_t(shape.bonusCount);
    const std::size_t all = firstSecond + std::size_t(shape.secondCount);
    // A file of today's games may leave out the empty bonus cells of a row, and has two whatever the game.
    const bool fits = shape.isPickSix() ? fields.size() >= 7 && fields.size() <= 9 : fields.size() == all;
    // This has to come before the loops below, which index the main and second-drum cells without
    // a bounds check of their own.
    if (!fits) {
        return "expected " + expectedFields(shape);
    }
    const std::string_view date = trimmed(fields[0]);
    if (!isIsoDate(date)) {
        return quotedInput(date) + " is not a date written yyyy-mm-dd";
    }
    draw.date = std::string(date);
    std::vector<int> numbers(k, 0);
    for (std::size_t i = 0; i < k; ++i) {
        parseInt(fields[i + 1], numbers[i]); // a cell that is no number stays 0, which is refused
    }
    if (std::string problem = numbersProblem(numbers, shape.ballCount); !problem.empty()) {
        return problem;
    }
    for (const int n : numbers) {
        draw.numbers.push_back(static_cast<std::uint8_t>(n));
    }
    // Both bonus cells of a pick-six row are looked at even when the game draws fewer, so that a
    // number in a surplus cell is refused and not silently dropped.
    const std::size_t bonusCells = shape.isPickSix() ? 2 : std::size_t(shape.bonusCount);
    for (std::size_t b = 0; b < bonusCells; ++b) {
        const std::size_t index = firstBonus + b;
        // A bonus cell left out at the end of the row counts as an empty one.
        const std::string_view cell = index < fields.size() ? trimmed(fields[index]) : std::string_view{};
        if (cell.empty()) {
            // Skipping keeps the places apart: with the first cell empty and 12 in the second, 12
            // is stored at place 1, not 0.
            continue;
        }
        if (static_cast<int>(b) >= shape.bonusCount) {
            return "this game has " + std::to_string(shape.bonusCount) + " bonus number" +
                   (shape.bonusCount == 1 ? "" : "s");
        }
        // Text that is no number leaves 0, which bonusProblem refuses, and so is a typed 0. An
        // empty cell is the only way to say that there is no bonus number.
        int n = 0;
        parseInt(cell, n);
        if (std::string problem = bonusProblem(n, shape.ballCount); !problem.empty()) {
            return problem;
        }
        draw.setBonus(b, n);
    }
    std::vector<int> second(std::size_t(shape.secondCount), 0);
    for (std::size_t i = 0; i < second.size(); ++i) {
        parseInt(fields[firstSecond + i], second[i]);
    }
    if (std::string problem = secondProblem(second, shape.secondBallCount); !problem.empty()) {
        return problem;
    }
    // secondProblem accepts any order, but a draw keeps the second drum ascending, as drawProblem
    // demands.
    std::sort(second.begin(), second.end());
    for (const int n : second) {
        draw.second.push_back(static_cast<std::uint8_t>(n));
    }
    return {};
}

} // namespace

Expected<DrawList> readDrawCsv(std::string_view text, const GameShape& shape)
{
    const std::string header = drawCsvHeader(shape);
    DrawList draws;
    const auto fail = [](int line, const std::string& reason) {
        return Failure("line " + std::to_string(line) + ": " + reason);
    };
    // A byte order mark left in place would be part of the first line and make the header
    // comparison fail.
    text = withoutByteOrderMark(text);
    std::set<std::string> dates;
    int lineNumber = 0;
    bool headerSeen = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its '\n'. `start` then ends up one past the size, which still
        // ends the loop.
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        // Blank lines are counted too, so the number in a message is the line's real place in the
        // file.
        ++lineNumber;
        if (!headerSeen) {
            // This comes before blank lines are skipped, so an empty first line is refused as a
            // wrong header.
            if (!sameTextIgnoringCase(line, header)) {
                return fail(lineNumber, "the first line must be the header " + header);
            }
            headerSeen = true;
            continue;
        }
        if (line.empty()) {
            continue;
        }
        Draw draw;
        std::string reason = readRow(line, shape, draw);
        if (!reason.empty()) {
            return fail(lineNumber, reason);
        }
        if (std::string repeat = nextRoundProblem(draws, draw); !repeat.empty()) {
            return fail(lineNumber, repeat);
        }
        // Round 1 marks the first row of a run of one date, and only such rows enter the set. For
        // dates A, A, B, A the second row becomes round 2 and is not looked up, while the fourth
        // is round 1 again and finds A already there.
        if (draw.round == 1 && !dates.insert(draw.date).second) {
            return fail(lineNumber, "the date " + draw.date + " appears twice in the file");
        }
        draws.push_back(std::move(draw));
    }
    if (!headerSeen) {
        return fail(1, "the file is empty; it must start with the header " + header);
    }
    return draws;
}

std::string drawCsvHeader(const GameShape& shape)
{
    if (shape.isPickSix()) {
        return std::string(kDrawCsvHeader);
    }
    std::string header = "date";
    // A count of 0 adds no column, so a game without bonus numbers goes straight from the n
    // columns to the s columns.
    const auto add = [&](const char* prefix, int count) {
        for (int i = 1; i <= count; ++i) {
            header += "," + std::string(prefix) + std::to_string(i);
        }
    };
    add("n", shape.mainCount);
    add("b", shape.bonusCount);
    add("s", shape.secondCount);
    return header;
}

std::string writeDrawCsv(const DrawList& draws, const GameShape& shape)
{
    const bool pickSix = shape.isPickSix();
    std::string out =
        (pickSix ? std::string("ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2") : drawCsvHeader(shape)) +
        '\n';
    const int bonusCells = pickSix ? 2 : shape.bonusCount;
    // The round has no column. The order of the rows carries it, so draws of one date must follow
    // each other in round order to be numbered the same way when read.
    for (const Draw& draw : draws) {
        out += draw.date;
        for (std::uint8_t n : draw.numbers) {
            out += ',';
            out += std::to_string(n);
        }
        for (int b = 0; b < bonusCells; ++b) {
            out += ',';
            // The comma is already written at this point, so a missing bonus number still keeps
            // its column.
            if (b < shape.bonusCount && draw.bonusAt(std::size_t(b)) > 0) {
                out += std::to_string(draw.bonusAt(std::size_t(b)));
            }
        }
        for (std::uint8_t n : draw.second) {
            out += ',';
            out += std::to_string(n);
        }
        out += '\n';
    }
    return out;
}

} // namespace kw::maintenance
