#include "core/maintenance/official/lottoplreader.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/drawcollector.h"
#include "core/maintenance/official/officialfields.h"
#include "core/text/quotedinput.h"

#include <algorithm>
#include <limits>

namespace kw::maintenance {

namespace {

constexpr std::string_view kLotto = "Lotto";

// The member of the result, else of its item (both carry the date and the draw's id).
const JsonValue* field(const JsonValue& result, const JsonValue& item, std::string_view name)
{
    const JsonValue* value = result.member(name);
    return value != nullptr ? value : item.member(name);
}

// Reads "hh" of "hh..." when it is two digits of at most `highest`, and steps past them.
bool readTwoDigits(std::string_view& text, int highest)
{
    if (text.size() < 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9' ||
        (text[0] - '0') * 10 + (text[1] - '0') > highest) {
        return false;
    }
    text.remove_prefix(2);
    return true;
}

bool startsWith(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

// hh:mm[:ss[.fraction]] and an optional "Z" or offset: "22:00:00Z", "21:50:00.000+02:00".
bool isTimeOfDay(std::string_view text)
{
    if (!readTwoDigits(text, 23) || !startsWith(text, ':') || !readTwoDigits(text, 59)) {
        return false;
    }
    if (startsWith(text, ':')) {
        if (!readTwoDigits(text, 59)) {
            return false;
        }
        if (startsWith(text, '.')) {
            const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
            if (digits == 0) {
                return false;
            }
            text.remove_prefix(digits);
        }
    }
    if (text.empty() || text == "Z") {
        return true;
    }
    if (!startsWith(text, '+') && !startsWith(text, '-')) {
        return false;
    }
    if (!readTwoDigits(text, 23)) {
        return false;
    }
    startsWith(text, ':');
    return text.empty() || (readTwoDigits(text, 59) && text.empty());
}

// Reads one Lotto result of an item; why it is malformed, or empty.
std::string readResult(const JsonValue& result, const JsonValue& item, OfficialDraw& draw)
{
    const JsonValue* date = field(result, item, "drawDate");
    const std::string dateText = date != nullptr && date->isString() ? date->toString() : std::string();
    draw.date = lottoPlDrawDate(dateText);
    if (draw.date.empty()) {
        return "the `drawDate` " + quotedInput(dateText) +
               (isIsoDate(dateText.substr(0, 10)) ? " holds no real time of day" : " is no real date");
    }
    std::int64_t id = 0;
    if (!readJsonWholeNumber(field(result, item, "drawSystemId"), id) || id < 0 ||
        id > std::numeric_limits<int>::max()) {
        return "the Lotto result has no draw number (`drawSystemId`)";
    }
    draw.drawNumber = static_cast<int>(id);
    const JsonValue* numbers = result.member("resultsJson");
    if (numbers == nullptr || !numbers->isArray() || numbers->items().size() != 6) {
        return "the Lotto result does not hold six numbers (`resultsJson`)";
    }
    for (std::size_t n = 0; n < 6; ++n) {
        std::int64_t number = 0;
        if (!readJsonWholeNumber(&numbers->items()[n], number) || number < 0 || number > 1000) {
            return "`resultsJson` holds a value that is no whole number";
        }
        draw.numbers[n] = static_cast<int>(number);
    }
    return {};
}

} // namespace

std::string lottoPlDrawDate(std::string_view drawDate)
{
    if (drawDate.size() > 10 &&
        ((drawDate[10] != 'T' && drawDate[10] != ' ') || !isTimeOfDay(drawDate.substr(11)))) {
        return {};
    }
    const std::string date(drawDate.substr(0, 10));
    return isIsoDate(date) ? date : std::string();
}

Expected<OfficialReading> readLottoPlJson(const JsonValue& results, const OfficialGame& game)
{
    DrawCollector collector(OfficialFormat::LottoPl, game, DrawCollector::Positions::Items);
    const JsonValue* items = results.member("items");
    if (items == nullptr || !items->isArray()) {
        collector.refuse(0, "these are not lotto.pl results: expected an object with a list of `items`");
        return collector.finish();
    }
    bool lottoSeen = false;
    for (std::size_t i = 0; i < items->items().size() && !collector.refused(); ++i) {
        const int position = static_cast<int>(i) + 1;
        const JsonValue& item = items->items()[i];
        const JsonValue* list = item.member("results");
        if (list == nullptr || !list->isArray()) {
            collector.refuse(position, "the item holds no list of `results`");
            break;
        }
        if (list->items().empty()) {
            collector.skip(position, "an item without results");
        }
        for (const JsonValue& result : list->items()) {
            const std::string gameType = jsonText(result, "gameType");
            if (gameType != kLotto) {
                collector.skip(position, "a " + quotedInput(gameType) + " result, no Lotto draw");
                continue;
            }
            lottoSeen = true;
            OfficialDraw draw;
            if (std::string problem = readResult(result, item, draw); !problem.empty()) {
                collector.refuse(position, problem);
                break;
            }
            if (!collector.add(position, std::move(draw))) {
                break;
            }
        }
    }
    if (!lottoSeen && !items->items().empty() && !collector.refused()) {
        collector.refuse(0, "the results hold no Lotto draw: they are those of another game");
    }
    return collector.finish(DrawCollector::SecondDraws::ByDrawNumber);
}

} // namespace kw::maintenance
