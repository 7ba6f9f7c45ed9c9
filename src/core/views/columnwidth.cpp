#include "core/views/columnwidth.h"

#include "core/views/viewtable.h"

#include <algorithm>

namespace kw::views {

namespace {

// The grids' font gives a digit about 7 pixels; a cell's frame and margins take 6 more.
constexpr int kCharacterWidth = 7;
constexpr int kCellPadding = 6;

} // namespace

int widthForHeading(std::string_view heading)
{
    switch (heading.size()) {
    case 2:
        return 25;
    case 3:
        return 28;
    case 4:
        return 36;
    case 5:
        return 40;
    case 6:
        return 44;
    case 7:
        return 52;
    case 8:
        return 56;
    case 9:
        return 60;
    case 10:
        return 66;
    case 11:
        return 74;
    case 12:
        return 96;
    case 13:
        return 100;
    case 15:
        return 120;
    default:
        return 96;
    }
}

void fitColumnsToText(ViewTable& table)
{
    for (int column = 0; column < table.columnCount(); ++column) {
        std::size_t longest = 0;
        for (int row = 0; row < table.rowCount(); ++row)
            longest = std::max(longest, table.cell(row, column).text.size());
        ViewColumn& layout = table.column(column);
        const int needed = longest == 0 ? 0 : static_cast<int>(longest) * kCharacterWidth + kCellPadding;
        layout.width = std::max(widthForHeading(layout.heading), needed);
    }
}

} // namespace kw::views
