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

} // namespace

Expected<OfficialMerge> mergeOfficialDraws(const DrawList& stored, const std::vector<OfficialDraw>& official)
{
    // What each date and round holds: the stored draws first, then the ones the results add.
    std::map<std::pair<std::string, int>, std::pair<MainNumbers, bool>> known;
    std::string oldest;
    for (const Draw& draw : stored) {
        known.emplace(std::pair(draw.date, draw.round), std::pair(draw.numbers, true));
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
        const auto [found, isNew] =
            known.emplace(std::pair(draw.date, draw.round), std::pair(draw.numbers, false));
        if (isNew) {
            merge.added.push_back(std::move(draw));
            continue;
        }
        const auto& [numbers, isStored] = found->second;
        if (numbers != draw.numbers) {
            return Failure("the draw of " + drawName(draw) + (isStored ? " is stored as " : " is given as ") +
                           numbersText(numbers) + ", but the results give " + numbersText(draw.numbers));
        }
    }
    std::sort(merge.added.begin(), merge.added.end(), [](const Draw& a, const Draw& b) {
        return std::tie(a.date, a.round) < std::tie(b.date, b.round);
    });
    return merge;
}

} // namespace kw::maintenance
