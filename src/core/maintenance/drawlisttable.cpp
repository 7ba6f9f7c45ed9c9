#include "core/maintenance/drawlisttable.h"

#include "core/views/drawtext.h"

namespace kw::maintenance {

views::ViewTable drawListTable(const DrawList& draws)
{
    views::ViewTable table({{"Date", 72}, {"Drawings", 110}});
    table.setRowCount(static_cast<int>(draws.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const Draw& draw = draws[static_cast<std::size_t>(row)];
        std::string numbers;
        for (std::uint8_t n : draw.numbers) {
            numbers += (numbers.empty() ? "" : ",") + views::twoDigits(n);
        }
        for (std::size_t s = 0; s < draw.second.size(); ++s) {
            numbers += (s == 0 ? " + " : ",") + views::twoDigits(draw.second[s]);
        }
        table.cell(row, 0).text = draw.date;
        table.cell(row, 1).text = std::move(numbers);
    }
    return table;
}

} // namespace kw::maintenance
