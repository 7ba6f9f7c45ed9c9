#include "core/views/rowsort.h"

#include "core/model/failure.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <numeric>
#include <string>

namespace kw::views {

std::optional<float> shownNumber(std::string_view text)
{
    if (!text.empty() && text.back() == '%')
        text.remove_suffix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void reorderRows(ViewTable& table, const std::function<bool(int, int)>& before)
{
    std::vector<int> positions(static_cast<std::size_t>(table.rowCount()));
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(), before);
    const ViewTable copy = table;
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int c = 0; c < table.columnCount(); ++c)
            table.cell(row, c) = copy.cell(positions[static_cast<std::size_t>(row)], c);
    }
}

void sortByColumn(ViewTable& table, int column, bool ascending)
{
    if (column < 0 || column >= table.columnCount())
        throw Failure("no such column: " + std::to_string(column));
    // A column of numbers may hold "-" for none (an AverageMiss of a value never drawn): it comes first.
    std::vector<double> keys(static_cast<std::size_t>(table.rowCount()));
    bool numbers = true;
    for (int row = 0; row < table.rowCount() && numbers; ++row) {
        const ViewCell& cell = table.cell(row, column);
        const std::optional<float> shown = cell.value ? std::nullopt : shownNumber(cell.text);
        numbers = cell.value || shown || cell.text == "-" || cell.text.empty();
        keys[std::size_t(row)] = cell.value ? *cell.value
                                 : shown    ? double(*shown)
                                            : -std::numeric_limits<double>::infinity();
    }
    if (numbers) {
        reorderRows(table, [&keys, ascending](int a, int b) {
            return ascending ? keys[std::size_t(a)] < keys[std::size_t(b)]
                             : keys[std::size_t(a)] > keys[std::size_t(b)];
        });
        return;
    }
    reorderRows(table, [&table, column, ascending](int a, int b) {
        const std::string& first = table.cell(a, column).text;
        const std::string& second = table.cell(b, column).text;
        return ascending ? first < second : second < first;
    });
}

} // namespace kw::views
