#include "core/maintenance/official/dhlotteryreader.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/drawcollector.h"
#include "core/maintenance/official/officialfields.h"
#include "core/text/quotedinput.h"

#include <array>
#include <limits>

namespace kw::maintenance {

namespace {

struct Rank {
    const char* label;
    int mainMatched;
    bool bonusMatched;
};

// The 6/45 prize ranks, as the game's rules fix them.
constexpr std::array<Rank, 5> kRanks = {{{"1st prize", 6, false},
                                         {"2nd prize", 5, true},
                                         {"3rd prize", 5, false},
                                         {"4th prize", 4, false},
                                         {"5th prize", 3, false}}};

// Reads a whole number of 0 or more, as a number or a text of digits; why it is none ("the draw has no
// ball number `tm1WnNo`", "`tm1WnNo` holds the number -1, which is no ball number"), or empty.
std::string readInt(const JsonValue& item, const std::string& name, std::string_view what, int& number)
{
    const JsonValue* value = item.member(name);
    std::int64_t read = 0;
    if (readJsonWholeNumber(value, read, true) && read >= 0 && read <= std::numeric_limits<int>::max()) {
        number = static_cast<int>(read);
        return {};
    }
    if (value == nullptr) {
        return "the draw has no " + std::string(what) + " `" + name + "`";
    }
    return "`" + name + "` holds " + jsonValueText(value) + ", which is no " + std::string(what);
}

// Reads one draw; why it is malformed, or empty.
std::string readItem(const JsonValue& item, OfficialDraw& draw)
{
    if (!item.isObject()) {
        return "this is no draw object";
    }
    if (std::string problem = readInt(item, "ltEpsd", "draw number", draw.drawNumber); !problem.empty()) {
        return problem;
    }
    const JsonValue* dateValue = item.member("ltRflYmd");
    if (dateValue == nullptr || !dateValue->isString()) {
        return "the date `ltRflYmd` is " + jsonValueText(dateValue) + ", not a text written yyyymmdd";
    }
    const std::string& date = dateValue->toString();
    draw.date = isoDateFromDigits(date);
    if (!isIsoDate(draw.date)) {
        return "the date `ltRflYmd` " + quotedInput(date) + " is no real date written yyyymmdd";
    }
    for (std::size_t n = 0; n < 6; ++n) {
        const std::string name = "tm" + std::to_string(n + 1) + "WnNo";
        if (std::string problem = readInt(item, name, "ball number", draw.numbers[n]); !problem.empty()) {
            return problem;
        }
    }
    int bonus = 0;
    if (std::string problem = readInt(item, "bnsWnNo", "bonus number", bonus); !problem.empty()) {
        return problem;
    }
    draw.bonus = {bonus};
    for (std::size_t r = 0; r < kRanks.size(); ++r) {
        const std::string prefix = "rnk" + std::to_string(r + 1) + "Wn";
        PrizeTier tier;
        std::int64_t won = 0;
        if (!readJsonWholeNumber(item.member(prefix + "Amt"), won) || won < 0) {
            continue;
        }
        tier.rank = static_cast<int>(r) + 1;
        tier.label = kRanks[r].label;
        tier.mainMatched = kRanks[r].mainMatched;
        tier.bonusMatched = kRanks[r].bonusMatched;
        tier.amountCents = won * 100;
        readJsonWholeNumber(item.member(prefix + "Nope"), tier.winners);
        draw.prizes.push_back(std::move(tier));
    }
    return {};
}

} // namespace

Expected<OfficialReading> readDhLotteryJson(const JsonValue& results, const OfficialGame& game)
{
    DrawCollector collector(OfficialFormat::DhLottery, game, DrawCollector::Positions::Items);
    const JsonValue* data = results.member("data");
    const JsonValue* list = results.isArray() ? &results : (data != nullptr ? data->member("list") : nullptr);
    if (list == nullptr || !list->isArray()) {
        const std::string message = jsonText(results, "resultMessage");
        collector.refuse(0,
                         "these are not dhlottery results: expected `data` with a `list` of draws" +
                             (message.empty() ? std::string() : "; the site says " + quotedInput(message)));
        return collector.finish();
    }
    for (std::size_t i = 0; i < list->items().size() && !collector.refused(); ++i) {
        const int position = static_cast<int>(i) + 1;
        OfficialDraw draw;
        if (std::string problem = readItem(list->items()[i], draw); !problem.empty()) {
            collector.refuse(position, problem);
            break;
        }
        collector.add(position, std::move(draw));
    }
    return collector.finish();
}

} // namespace kw::maintenance
