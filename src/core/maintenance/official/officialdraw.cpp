#include "core/maintenance/official/officialdraw.h"

#include <algorithm>

namespace kw::maintenance {

Draw OfficialDraw::toDraw() const
{
    Draw draw;
    draw.date = date;
    draw.round = round;
    std::array<int, 6> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        draw.numbers[i] = static_cast<std::uint8_t>(sorted[i]);
    }
    if (!bonus.empty()) {
        draw.bonus1 = bonus[0];
    }
    if (bonus.size() >= 2) {
        draw.bonus2 = bonus[1];
    }
    return draw;
}

} // namespace kw::maintenance
