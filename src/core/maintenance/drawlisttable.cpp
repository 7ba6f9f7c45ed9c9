#include "core/maintenance/drawlisttable.h"

#include "core/text/numbertext.h"
#include "core/views/drawtext.h"

#include <algorithm>

namespace kw::maintenance {

namespace {

// The widths that show the whole date and the whole draw.
constexpr int kDateWidth = 72;
constexpr int kDrawingsWidth = 110;
constexpr int kWidthPerBonus = 28;

} // namespace

views::ViewTable drawListTable(const DrawList& draws, int bonusCount)
{
    const bool rounds =
        std::any_of(draws.begin(), draws.end(), [](const Draw& draw) { return draw.round > 1; });
    const int bonusBalls = std::clamp(bonusCount, 0, 2);
    views::ViewTable table(
        {{"Date", rounds ? kDateWidth + views::kRoundMarkWidth : kDateWidth},
         {"Drawings", kDrawingsWidth + (bonusBalls > 0 ? 8 : 0) + bonusBalls * kWidthPerBonus}});
    table.setRowCount(static_cast<int>(draws.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const std::size_t index = static_cast<std::size_t>(row);
        const Draw& draw = draws[index];
        std::string numbers;
        for (std::uint8_t n : draw.numbers) {
            numbers += (numbers.empty() ? "" : ",") + twoDigits(n);
        }
        if (bonusBalls > 0) {
            numbers += " + " + twoDigits(draw.bonusAt(0));
            if (bonusBalls == 2) {
                numbers += "," + twoDigits(draw.bonusAt(1));
            }
        }
        table.cell(row, 0).text =
            views::sharesItsDate(draws, index) ? views::withRoundMark(draw.date, draw.round) : draw.date;
        table.cell(row, 1).text = std::move(numbers);
    }
    return table;
}

} // namespace kw::maintenance
