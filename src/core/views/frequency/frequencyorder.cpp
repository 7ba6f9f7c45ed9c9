#include "core/views/frequency/frequencyorder.h"

#include "core/model/failure.h"
#include "core/views/frequency/frequencyview.h"
#include "core/views/rowsort.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace kw::views {

namespace {

// The column of the table headed by one of the names; the frequency tables' own column when none is.
int columnHeaded(const ViewTable& table, const std::vector<std::string_view>& headings, int frequencyColumn)
{
    for (int column = 0; column < table.columnCount(); ++column) {
        if (std::find(headings.begin(), headings.end(), table.column(column).heading) != headings.end())
            return column;
    }
    return frequencyColumn;
}

// The column of the table an order sorts by, found by its heading: the frequency tables and the pair
// tables share them but for Probability, which a pair table gives as an Expected count.
int keyColumn(const ViewTable& table, int order)
{
    switch (order) {
    case 1:
        return columnHeaded(table, {"Amount"}, kFrequencyAmountColumn);
    case 2:
        return columnHeaded(table, {"Probability", "Expected"}, kFrequencyProbabilityColumn);
    case 3:
        return columnHeaded(table, {"Difference"}, kFrequencyDifferenceColumn);
    case 4:
        return columnHeaded(table, {"NowMiss"}, kFrequencyNowMissColumn);
    default:
        throw Failure("the frequency order must be 1 to 4");
    }
}

// The numbers the column's cells show; 0 for a cell that shows none.
std::vector<float> keysOf(const ViewTable& table, int column)
{
    std::vector<float> keys(static_cast<std::size_t>(table.rowCount()));
    for (int row = 0; row < table.rowCount(); ++row)
        keys[static_cast<std::size_t>(row)] = shownNumber(table.cell(row, column).text).value_or(0);
    return keys;
}

} // namespace

void sortFrequencyTable(ViewTable& table, int order)
{
    const std::vector<float> keys = keysOf(table, keyColumn(table, order));
    reorderRows(table, [&keys](int a, int b) { return keys[std::size_t(a)] > keys[std::size_t(b)]; });
}

} // namespace kw::views
