#include "core/maintenance/official/officialmerge.h"

#include "core/text/numbertext.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace kw::maintenance {

namespace {

std::string drawName(const Draw& draw)
{
    return draw.round > 1 ? draw.date + " (round " + std::to_string(draw.round) + ")" : draw.date;
}

/// What a draw must hold to be the same draw: its main numbers and those of its second drum.
struct Drawn {
    MainNumbers numbers;
    SecondNumbers second;

    friend bool operator==(const Drawn&, const Drawn&) = default;
};

/// "01 02 03 04 05 06", or "03 11 24 40 62 + 17" with a second drum.
std::string drawnText(const Drawn& drawn)
{
    std::string text = numbersText(drawn.numbers);
    if (!drawn.second.empty()) {
        text += " +";
        for (const int n : drawn.second) {
            text += ' ' + twoDigits(n);
        }
    }
    return text;
}

} // namespace

Expected<OfficialMerge> mergeOfficialDraws(const DrawList& stored, const std::vector<OfficialDraw>& official)
{
    // What each date and round holds: the stored draws first, then the ones the results add.
    std::map<std::pair<std::string, int>, std::pair<Drawn, bool>> known;
    std::string oldest;
    for (const Draw& draw : stored) {
        known.emplace(std::pair(draw.date, draw.round), std::pair(Drawn{draw.numbers, draw.second}, true));
        if (oldest.empty() || draw.date < oldest) {
            oldest = draw.date;
        }
    }
    OfficialMerge merge;
    for (const OfficialDraw& entry : official) {
        Draw draw = entry.toDraw();
        if (!oldest.empty() && draw.date < oldest) {
            ++merge.older;
            continue;
        }
        const Drawn drawn{draw.numbers, draw.second};
        const auto [found, isNew] = known.emplace(std::pair(draw.date, draw.round), std::pair(drawn, false));
        if (isNew) {
            merge.added.push_back(std::move(draw));
            continue;
        }
        const auto& [held, isStored] = found->second;
        if (!(held == drawn)) {
            return Failure("the draw of " + drawName(draw) + (isStored ? " is stored as " : " is given as ") +
                           drawnText(held) + ", but the results give " + drawnText(drawn));
        }
    }
    std::sort(merge.added.begin(), merge.added.end(), [](const Draw& a, const Draw& b) {
        return std::tie(a.date, a.round) < std::tie(b.date, b.round);
    });
    return merge;
}

} // namespace kw::maintenance
