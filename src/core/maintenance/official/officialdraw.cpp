#include "core/maintenance/official/officialdraw.h"

#include <algorithm>

namespace kw::maintenance {

Draw OfficialDraw::toDraw() const
{
    Draw draw;
    draw.date = date;
    draw.round = round;
    const auto ascending = [](std::vector<int> list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    for (const int n : ascending(numbers)) {
        draw.numbers.push_back(static_cast<std::uint8_t>(n));
    }
    for (std::size_t b = 0; b < bonus.size(); ++b) {
        draw.setBonus(b, bonus[b]);
    }
    for (const int n : ascending(second)) {
        draw.second.push_back(static_cast<std::uint8_t>(n));
    }
    return draw;
}

} // namespace kw::maintenance
