#include "core/output/rowsonshow.h"

#include <algorithm>

namespace kw::output {

views::ViewTable rowsOnShow(const views::ViewTable& table, int topRow, int count)
{
    const int first = std::clamp(topRow, 0, table.rowCount());
    const int rows = std::clamp(count, 0, table.rowCount() - first);
    views::ViewTable shown(table.columns());
    shown.setNote(table.note());
    shown.setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < table.columnCount(); ++column)
            shown.cell(row, column) = table.cell(first + row, column);
    }
    return shown;
}

} // namespace kw::output
