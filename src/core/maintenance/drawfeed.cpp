#include "core/maintenance/drawfeed.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/drawcsv.h"
#include "core/text/numbertext.h"
#include "core/text/quotedinput.h"
#include "core/text/textlines.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>

namespace kw::maintenance {

namespace {

constexpr std::size_t kShortestLine = 23;
constexpr std::size_t kLongestLine = 50;
constexpr int kMostRounds = 99;

// Gives an unmarked draw its round among the lines before it, and checks a marked one against them;
// why it cannot be that draw, or empty.
std::string roundProblem(const std::vector<Draw>& before, Draw& draw, bool marked)
{
    if (!marked) {
        return nextRoundProblem(before, draw);
    }
    if (before.empty() || before.back().date != draw.date) {
        return {};
    }
    if (draw.round <= before.back().round) {
        return "round " + std::to_string(draw.round) + " of " + draw.date + " comes after its round " +
               std::to_string(before.back().round) + " on the line before";
    }
    if (before.back().numbers == draw.numbers) {
        return "it repeats the draw of " + draw.date + " on the line before";
    }
    return {};
}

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
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Reads one draw line without blanks; returns why it is not a draw of the game, or an empty text.
std::string readLine(std::string_view line, int ballCount, int bonusCount, std::string_view today, Draw& draw)
{
    const std::size_t colon = line.find(':');
    const std::size_t semicolon = line.find(';', colon == std::string_view::npos ? 0 : colon);
    if (colon == std::string_view::npos || semicolon == std::string_view::npos) {
        return "expected a date, ':', six numbers, ';' and the bonus numbers";
    }
    std::string_view date = line.substr(0, colon);
    if (const std::size_t mark = date.find(kFeedRoundMark); mark != std::string_view::npos) {
        draw.round = 0;
        if (!readWholeNumber(date.substr(mark + 1), draw.round) || draw.round < 1 ||
            draw.round > kMostRounds) {
            return quotedInput(date.substr(mark + 1)) + " is no round 1.." + std::to_string(kMostRounds);
        }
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
    std::string_view mains = line.substr(colon + 1, semicolon - colon - 1);
    std::array<int, 6> numbers{};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::size_t comma = mains.find(',');
        if ((comma == std::string_view::npos) != (i == 5)) {
            return "expected six numbers separated by ','";
        }
        readWholeNumber(mains.substr(0, comma), numbers[i]); // no number stays 0, which is refused
        mains = comma == std::string_view::npos ? std::string_view{} : mains.substr(comma + 1);
    }
    // A number the combination cannot hold is refused rather than cut down, whatever the game says.
    const int highest = std::min(ballCount, int(std::numeric_limits<Combination::value_type>::max()));
    if (std::string problem = numbersProblem(numbers, highest); !problem.empty()) {
        return problem;
    }
    for (const int n : numbers) {
        draw.numbers.push_back(static_cast<std::uint8_t>(n));
    }
    const std::string_view bonusPart = line.substr(semicolon + 1);
    const std::size_t dash = bonusPart.find('-');
    const std::string_view bonusTexts[2] = {bonusPart.substr(0, dash), dash == std::string_view::npos
                                                                           ? std::string_view{}
                                                                           : bonusPart.substr(dash + 1)};
    for (std::size_t b = 0; b < 2 && static_cast<int>(b) < bonusCount; ++b) {
        // A draw typed in by hand has no bonus numbers; the feed leaves them empty.
        if (bonusTexts[b].empty()) {
            continue;
        }
        int bonus = 0;
        readWholeNumber(bonusTexts[b], bonus);
        if (std::string problem = bonusProblem(bonus, ballCount); !problem.empty()) {
            return problem;
        }
        draw.setBonus(b, bonus);
    }
    return {};
}

} // namespace

std::string feedQuery(std::string_view newestDate, std::string_view shortName)
{
    std::string query = std::string(kFeedParameter) + "=";
    if (!newestDate.empty()) {
        query += newestDate;
        query += shortName;
    }
    return query;
}

std::optional<FeedRequest> readFeedRequest(std::string_view value)
{
    constexpr std::size_t kDateLength = 10;
    if (value.size() <= kDateLength || !isIsoDate(value.substr(0, kDateLength)) ||
        !isShortName(value.substr(kDateLength))) {
        return std::nullopt;
    }
    return FeedRequest{std::string(value.substr(0, kDateLength)), std::string(value.substr(kDateLength))};
}

std::string writeFeedReply(const DrawList& draws, int bonusCount, std::string_view status)
{
    std::string out = std::string(kFeedMarker) + "\n" + std::string(status) + "\n";
    for (const Draw& draw : draws) {
        out += draw.date;
        if (draw.round > 1) {
            out += kFeedRoundMark + std::to_string(draw.round);
        }
        out += ':';
        for (std::size_t i = 0; i < draw.numbers.size(); ++i) {
            out += (i == 0 ? "" : ",") + twoDigits(draw.numbers[i]);
        }
        out += ';';
        const auto bonus = [](int n) { return n > 0 ? twoDigits(n) : std::string(); };
        if (bonusCount >= 1) {
            out += bonus(draw.bonusAt(0)) + "-";
        }
        if (bonusCount >= 2) {
            out += bonus(draw.bonusAt(1));
        }
        out += '\n';
    }
    return out;
}

bool hasFeedMarker(std::string_view reply)
{
    return reply.substr(0, reply.find('\n')).find(kFeedMarker) != std::string_view::npos;
}

FeedReading readFeedReply(std::string_view reply, int ballCount, int bonusCount,
                          const std::vector<std::string>& storedDates, std::string_view today)
{
    FeedReading reading;
    std::set<std::string> taken(storedDates.begin(), storedDates.end());
    const std::vector<std::string_view> all = textLines(reply);
    for (std::size_t index = 2; index < all.size(); ++index) {
        const std::string line = withoutBlanks(all[index]);
        if (line.size() < kShortestLine || line.size() > kLongestLine) {
            break;
        }
        Draw draw;
        std::string problem = readLine(line, ballCount, bonusCount, today, draw);
        const bool sameDate = !reading.draws.empty() && reading.draws.back().date == draw.date;
        if (problem.empty()) {
            problem = roundProblem(reading.draws, draw, line.find(kFeedRoundMark) < line.find(':'));
        }
        if (problem.empty() && !sameDate && !taken.insert(draw.date).second) {
            problem = "a draw of " + draw.date + " is stored already";
        }
        if (!problem.empty()) {
            reading.completed =
                Failure("line " + std::to_string(index + 1) + " (" + quotedInput(line) + "): " + problem);
            break;
        }
        reading.draws.push_back(std::move(draw));
    }
    return reading;
}

} // namespace kw::maintenance
