#include "core/maintenance/drawlisttable.h"

#include "core/text/numbertext.h"

#include <algorithm>

namespace kw::maintenance {

namespace {

// The widths that show the whole date and the whole draw.
constexpr int kDateWidth = 72;
constexpr int kDateWithRoundWidth = 92;
constexpr int kDrawingsWidth = 110;
constexpr int kWidthPerBonus = 28;

// Whether the draw shares its date with another one of the list.
bool sharesItsDate(const DrawList& draws, std::size_t index)
{
    const std::string& date = draws[index].date;
    return (index > 0 && draws[index - 1].date == date) ||
           (index + 1 < draws.size() && draws[index + 1].date == date);
}

} // namespace

views::ViewTable drawListTable(const DrawList& draws, int bonusCount)
{
    const bool rounds =
        std::any_of(draws.begin(), draws.end(), [](const Draw& draw) { return draw.round > 1; });
    const int bonusBalls = std::clamp(bonusCount, 0, 2);
    views::ViewTable table(
        {{"Date", rounds ? kDateWithRoundWidth : kDateWidth},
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
            sharesItsDate(draws, index) ? draw.date + " #" + std::to_string(draw.round) : draw.date;
        table.cell(row, 1).text = std::move(numbers);
    }
    return table;
}

} // namespace kw::maintenance
