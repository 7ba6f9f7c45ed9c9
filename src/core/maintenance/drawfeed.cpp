/*
 * Writes and reads the line-based text in which draws are passed on. A reply is a marker line, a
 * status line and then one line per draw: date, optional round mark, ':', main numbers, ';', bonus
 * numbers and, for a game with a second drum, ';' and its numbers. readFeedReply strips the blanks
 * from each line, lets readLine turn it into a Draw, then checks its round and date against the
 * draws before it and the stored dates. It skips the first two lines unread, so hasFeedMarker has
 * to be asked separately. feedQuery and readFeedRequest are the two ends of the request.
 */
#include "core/maintenance/drawfeed.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/drawcsv.h"
#include "core/text/numbertext.h"
#include "core/text/quotedinput.h"
#include "core/text/textlines.h"

#include <algorithm>
#include <set>

namespace kw::maintenance {

namespace {

// Measured after blanks are removed; a longer line ends the reading of a reply.
constexpr std::size_t kLongestLine = 50;
constexpr int kMostRounds = 99;

// Gives an unmarked draw its round among the lines before it, and checks a marked one against them;
// why it cannot be that draw, or empty.
std::string roundProblem(const std::vector<Draw>& before, Draw& draw, bool marked)
{
    if (!marked) {
        return nextRoundProblem(before, draw);
    }
    // The first line of a date may carry any round mark, so a list can begin at round 3.
    if (before.empty() || before.back().date != draw.date) {
        return {};
    }
    // A marked round has to be higher than the one before, but gaps are allowed: 2 may be followed
    // by 4, not by 2 or 1.
    if (draw.round <= before.back().round) {
        return "round " + std::to_string(draw.round) + " of " + draw.date + " comes after its round " +
               std::to_string(before.back().round) + " on the line before";
    }
    if (before.back().numbers == draw.numbers) {
        return "it repeats the draw of " + draw.date + " on the line before";
    }
    return {};
}

// Blanks go from the whole line, not just its ends, so "01, 02" reads like "01,02" and spacing
// does not count towards the line length.
std::string withoutBlanks(std::string_view line)
{
    std::string out;
    for (char c : line) {
        if (c != ' ' && c != '\t' && c != '\r') {
            out += c;
        }
    }
    return out;
}

bool isShortName(std::string_view name)
{
    // The ranges are compared by hand so that the result does not depend on the locale and only
    // ASCII letters, digits and '_' pass.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

/// The shortest line of a draw: one-digit numbers, no bonus number (23 for six numbers).
std::size_t shortestLine(const GameShape& shape)
{
    // Ten characters of date and the ':' make 11. Each main number adds a digit and the ',' or ';'
    // after it, each second-drum number a digit and the separator before it. Five main numbers and
    // one of a second drum give 11 + 10 + 2 = 23.
    const std::size_t second = shape.hasSecondDrum() ? 2 * std::size_t(shape.secondCount) : 0;
    return 11 + 2 * std::size_t(shape.mainCount) + second;
}

/// Reads `count` whole numbers separated by ','; false when the text holds another count. A number
/// that is not one stays 0, which the checks refuse.
bool readNumberList(std::string_view text, std::size_t count, std::vector<int>& numbers)
{
    numbers.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t comma = text.find(',');
        // A comma must follow every number but the last. For a count of 2, "1" fails at the first
        // number, which has no comma, and "1,2,3" at the second, which still has one.
        if ((comma == std::string_view::npos) != (i + 1 == count)) {
            return false;
        }
        readWholeNumber(text.substr(0, comma), numbers[i]);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return true;
}

// Reads one draw line without blanks; returns why it is not a draw of the game, or an empty text.
std::string readLine(std::string_view line, const GameShape& shape, std::string_view today, Draw& draw)
{
    const std::size_t colon = line.find(':');
    // The search starts at the ':' so that a ';' inside the date part is not taken for the end of
    // the main numbers.
    const std::size_t semicolon = line.find(';', colon == std::string_view::npos ? 0 : colon);
    const std::size_t secondSemicolon =
        semicolon == std::string_view::npos ? std::string_view::npos : line.find(';', semicolon + 1);
    const std::string count = countWord(std::size_t(shape.mainCount));
    if (colon == std::string_view::npos || semicolon == std::string_view::npos ||
        (shape.hasSecondDrum() && secondSemicolon == std::string_view::npos)) {
        return "expected a date, ':', " + count + " numbers, ';' and the bonus numbers" +
               (shape.hasSecondDrum() ? ", ';' and the numbers of the second drum" : "");
    }
    std::string_view date = line.substr(0, colon);
    if (const std::size_t mark = date.find(kFeedRoundMark); mark != std::string_view::npos) {
        // The round is cleared first so that a mark without a readable number cannot pass with the
        // round the draw started with.
        draw.round = 0;
        if (!readWholeNumber(date.substr(mark + 1), draw.round) || draw.round < 1 ||
            draw.round > kMostRounds) {
            return quotedInput(date.substr(mark + 1)) + " is no round 1.." + std::to_string(kMostRounds);
        }
        // The mark has to be cut off before the date is checked, as isIsoDate is meant to see the
        // bare date.
        date = date.substr(0, mark);
    }
    draw.date = std::string(date);
    if (!isIsoDate(draw.date)) {
        return quotedInput(draw.date) + " is not a date written yyyy-mm-dd";
    }
    // Both are yyyy-mm-dd, whose text order is the date order.
    if (draw.date > today) {
        return "the draw of " + draw.date + " is dated after today, " + std::string(today);
    }
    std::vector<int> numbers;
    if (!readNumberList(line.substr(colon + 1, semicolon - colon - 1), std::size_t(shape.mainCount),
                        numbers)) {
        return "expected " + count + " numbers separated by ','";
    }
    // A number a draw cannot hold is refused rather than cut down, whatever the game says.
    const int highest = std::min(shape.ballCount, kMaxDrumBallCount);
    if (std::string problem = numbersProblem(numbers, highest); !problem.empty()) {
        return problem;
    }
    for (const int n : numbers) {
        draw.numbers.push_back(static_cast<std::uint8_t>(n));
    }
    // The bonus part is the bonus numbers joined by '-', the last place holding the rest; a six-number
    // game's two places are "b1" and "b2" whatever follows the first '-'.
    std::string_view bonusPart = line.substr(
        semicolon + 1, shape.hasSecondDrum() ? secondSemicolon - semicolon - 1 : std::string_view::npos);
    // With one bonus number there are still two places, so "07-" is cut at the '-' and gives 07.
    // With three, "07-12-33" is cut twice and the last place takes 33; a further '-' would stay in
    // that text and make it no number.
    const int places = std::max(shape.bonusCount, 2);
    for (int b = 0; b < places && b < shape.bonusCount; ++b) {
        const std::size_t dash = b + 1 < places ? bonusPart.find('-') : std::string_view::npos;
        const std::string_view text = bonusPart.substr(0, dash);
        bonusPart = dash == std::string_view::npos ? std::string_view{} : bonusPart.substr(dash + 1);
        // A draw typed in by hand has no bonus numbers; the feed leaves them empty.
        if (text.empty()) {
            continue;
        }
        // Unreadable text leaves 0, which bonusProblem refuses; only an empty place was skipped
        // above.
        int bonus = 0;
        readWholeNumber(text, bonus);
        if (std::string problem = bonusProblem(bonus, highest); !problem.empty()) {
            return problem;
        }
        draw.setBonus(std::size_t(b), bonus);
    }
    if (!shape.hasSecondDrum()) {
        return {};
    }
    std::vector<int> second;
    if (!readNumberList(line.substr(secondSemicolon + 1), std::size_t(shape.secondCount), second)) {
        return "expected " + countWord(std::size_t(shape.secondCount)) +
               " numbers of the second drum separated by ','";
    }
    if (std::string problem = secondProblem(second, std::min(shape.secondBallCount, kMaxDrumBallCount));
        !problem.empty()) {
        return problem;
    }
    // The line may list the second drum in any order, but the draw keeps it ascending.
    std::sort(second.begin(), second.end());
    for (const int n : second) {
        draw.second.push_back(static_cast<std::uint8_t>(n));
    }
    return {};
}

} // namespace

std::string feedQuery(std::string_view newestDate, std::string_view shortName)
{
    std::string query = std::string(kFeedParameter) + "=";
    // Date and name are joined without a separator, which readFeedRequest can undo because the
    // date always takes ten characters. Without a newest date the value stays empty and the name
    // is left out too.
    if (!newestDate.empty()) {
        query += newestDate;
        query += shortName;
    }
    return query;
}

std::optional<FeedRequest> readFeedRequest(std::string_view value)
{
    constexpr std::size_t kDateLength = 10;
    // The length test comes first so that both substr calls stay in range. A date alone, exactly
    // ten characters, is refused because no name follows it.
    if (value.size() <= kDateLength || !isIsoDate(value.substr(0, kDateLength)) ||
        !isShortName(value.substr(kDateLength))) {
        return std::nullopt;
    }
    return FeedRequest{std::string(value.substr(0, kDateLength)), std::string(value.substr(kDateLength))};
}

std::string writeFeedReply(const DrawList& draws, const GameShape& shape, std::string_view status)
{
    // The status has to be a single line: the reader takes everything from the third line on as
    // draws.
    std::string out = std::string(kFeedMarker) + "\n" + std::string(status) + "\n";
    const auto joined = [](const auto& numbers, char separator) {
        std::string text;
        for (const int n : numbers) {
            text += (text.empty() ? "" : std::string(1, separator)) + twoDigits(n);
        }
        return text;
    };
    for (const Draw& draw : draws) {
        out += draw.date;
        // Round 1 goes unmarked, since a reader leaves the first unmarked line of a date at round
        // 1.
        if (draw.round > 1) {
            out += kFeedRoundMark + std::to_string(draw.round);
        }
        out += ':';
        out += joined(draw.numbers, ',');
        out += ';';
        const auto bonus = [&](int place) {
            const int n = draw.bonusAt(std::size_t(place));
            return n > 0 ? twoDigits(n) : std::string();
        };
        // One bonus number is followed by its '-', as the feed has always written it.
        for (int b = 0; b < shape.bonusCount; ++b) {
            // Places are kept even when empty: two bonus numbers give "07-12", and "-12" when the
            // first is missing. A game without bonus numbers writes nothing between the ';' and
            // what follows.
            out += (b == 0 ? "" : "-") + bonus(b);
        }
        if (shape.bonusCount == 1) {
            out += '-';
        }
        if (shape.hasSecondDrum()) {
            out += ';' + joined(draw.second, ',');
        }
        out += '\n';
    }
    return out;
}

bool hasFeedMarker(std::string_view reply)
{
    // Only the first line is searched, or the whole reply when it has no line break. The marker
    // may stand anywhere in that line, so characters in front of it do no harm.
    return reply.substr(0, reply.find('\n')).find(kFeedMarker) != std::string_view::npos;
}

FeedReading readFeedReply(std::string_view reply, const GameShape& shape,
                          const std::vector<std::string>& storedDates, std::string_view today)
{
    FeedReading reading;
    std::set<std::string> taken(storedDates.begin(), storedDates.end());
    const std::vector<std::string_view> all = textLines(reply);
    for (std::size_t index = 2; index < all.size(); ++index) {
        const std::string line = withoutBlanks(all[index]);
        // A line too short or too long for a draw, such as a blank one, ends the list without a
        // failure, and whatever follows it is not read.
        if (line.size() < shortestLine(shape) || line.size() > kLongestLine) {
            break;
        }
        Draw draw;
        std::string problem = readLine(line, shape, today, draw);
        const bool sameDate = !reading.draws.empty() && reading.draws.back().date == draw.date;
        if (problem.empty()) {
            // A mark counts only in front of the ':'. When there is none, find gives npos, which
            // is not less than the position of the ':', so the line is unmarked.
            problem = roundProblem(reading.draws, draw, line.find(kFeedRoundMark) < line.find(':'));
        }
        // A later round of the date just read is not looked up, because its first line has already
        // put the date in the set. A date that was stored before, or that returns after another
        // date, is refused.
        if (problem.empty() && !sameDate && !taken.insert(draw.date).second) {
            problem = "a draw of " + draw.date + " is stored already";
        }
        if (!problem.empty()) {
            // Draws read before the bad line stay in `reading.draws`, so a caller has to look at
            // `completed` to learn that the list was cut short. Lines are counted from 1, with the
            // marker line as the first.
            reading.completed =
                Failure("line " + std::to_string(index + 1) + " (" + quotedInput(line) + "): " + problem);
            break;
        }
        reading.draws.push_back(std::move(draw));
    }
    return reading;
}

} // namespace kw::maintenance
