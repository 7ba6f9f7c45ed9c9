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
    for (const int n : sorted) {
        draw.numbers.push_back(static_cast<std::uint8_t>(n));
    }
    for (std::size_t b = 0; b < bonus.size(); ++b) {
        draw.setBonus(b, bonus[b]);
    }
    return draw;
}

} // namespace kw::maintenance
