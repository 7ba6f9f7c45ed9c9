#include "core/maintenance/official/lottoplreader.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/drawcollector.h"
#include "core/maintenance/official/officialfields.h"
#include "core/text/quotedinput.h"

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

// Reads one Lotto result of an item; why it is malformed, or empty.
std::string readResult(const JsonValue& result, const JsonValue& item, OfficialDraw& draw)
{
    const JsonValue* date = field(result, item, "drawDate");
    const std::string dateText = date != nullptr && date->isString() ? date->toString() : std::string();
    draw.date = lottoPlDrawDate(dateText);
    if (draw.date.empty()) {
        return "the `drawDate` " + quotedInput(dateText) + " is no real date";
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
    if (drawDate.size() > 10 && drawDate[10] != 'T' && drawDate[10] != ' ') {
        return {};
    }
    const std::string date(drawDate.substr(0, 10));
    return isIsoDate(date) ? date : std::string();
}

Expected<OfficialReading> readLottoPlJson(const JsonValue& results, const GameShape& shape)
{
    DrawCollector collector(shape, DrawCollector::Positions::Items);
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
            const std::string game = jsonText(result, "gameType");
            if (game != kLotto) {
                collector.skip(position, "a " + quotedInput(game) + " result, no Lotto draw");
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
    return collector.finish();
}

} // namespace kw::maintenance
