#include "core/maintenance/drawlisttable.h"

#include "core/model/windowtext.h"
#include "core/text/numbertext.h"
#include "core/views/drawtext.h"

#include <algorithm>

namespace kw::maintenance {

namespace {

// The widths that show the whole date and the whole draw.
constexpr int kDateWidth = 72;
constexpr int kDrawingsWidth = 110; ///< six numbers
constexpr int kWidthPerNumber = 28;
constexpr int kWidthOfPlus = 8;

// " + 07,12": a group of numbers after the main ones.
std::string groupText(const std::vector<int>& numbers)
{
    std::string text;
    for (const int n : numbers) {
        text += (text.empty() ? " + " : ",") + twoDigits(n);
    }
    return text;
}

} // namespace

views::ViewTable drawListTable(const DrawList& draws, const GameShape& shape)
{
    const bool rounds =
        std::any_of(draws.begin(), draws.end(), [](const Draw& draw) { return draw.round > 1; });
    const int bonusBalls = std::clamp(shape.bonusCount, 0, kMaxBonusCount);
    const auto groupWidth = [](int count) { return count > 0 ? kWidthOfPlus + count * kWidthPerNumber : 0; };
    views::ViewTable table({{KW_TRANSLATE_NOOP("Analysis", "Date").english,
                             rounds ? kDateWidth + views::kRoundMarkWidth : kDateWidth},
                            {KW_TRANSLATE_NOOP("Analysis", "Drawings").english,
                             kDrawingsWidth + std::max(shape.mainCount - 6, 0) * kWidthPerNumber +
                                 groupWidth(bonusBalls) + groupWidth(shape.secondCount)}});
    table.setRowCount(static_cast<int>(draws.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const std::size_t index = static_cast<std::size_t>(row);
        const Draw& draw = draws[index];
        std::string numbers;
        for (std::uint8_t n : draw.numbers) {
            numbers += (numbers.empty() ? "" : ",") + twoDigits(n);
        }
        std::vector<int> bonus;
        for (int b = 0; b < bonusBalls; ++b) {
            bonus.push_back(draw.bonusAt(std::size_t(b)));
        }
        numbers += groupText(bonus) + groupText(std::vector<int>(draw.second.begin(), draw.second.end()));
        table.cell(row, 0).text =
            views::sharesItsDate(draws, index) ? views::withRoundMark(draw.date, draw.round) : draw.date;
        table.cell(row, 1).text = std::move(numbers);
    }
    return table;
}

} // namespace kw::maintenance
