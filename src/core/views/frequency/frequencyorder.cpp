#include "core/views/frequency/frequencyorder.h"

#include "core/model/failure.h"
#include "core/views/frequency/frequencyview.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace kw::views {

namespace {

constexpr std::array kOrders = {
    FrequencyOrderInfo{0, "M1", "Order Default(&D)"},
    FrequencyOrderInfo{1, "popMnuYL1", "Order by Amount(&A)"},
    FrequencyOrderInfo{2, "popMnuYL2", "Order by Probability(&P)"},
    FrequencyOrderInfo{3, "popMnuYL3", "Order by Difference(&O)"},
    FrequencyOrderInfo{4, "popMnuYL4", "Order by Now Miss(&N)"},
};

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

// The number a cell shows: its text without a trailing "%"; 0 for an empty cell.
float keyOf(std::string_view text)
{
    if (!text.empty() && text.back() == '%')
        text.remove_suffix(1);
    float key = 0;
    std::from_chars(text.data(), text.data() + text.size(), key);
    return key;
}

bool isNumber(std::string_view text)
{
    if (!text.empty() && text.back() == '%')
        text.remove_suffix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

std::vector<float> keysOf(const ViewTable& table, int column)
{
    std::vector<float> keys(static_cast<std::size_t>(table.rowCount()));
    for (int row = 0; row < table.rowCount(); ++row)
        keys[static_cast<std::size_t>(row)] = keyOf(table.cell(row, column).text);
    return keys;
}

// Puts the rows in the order `before` gives them: a stable sort, so that rows it finds equal keep
// their order and a second order refines the first. The whole cell moves, its colour with it.
template <typename Before> void reorderRows(ViewTable& table, Before before)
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

} // namespace

std::span<const FrequencyOrderInfo> frequencyOrders()
{
    return kOrders;
}

void sortFrequencyTable(ViewTable& table, int order)
{
    const std::vector<float> keys = keysOf(table, keyColumn(table, order));
    reorderRows(table, [&keys](int a, int b) { return keys[std::size_t(a)] > keys[std::size_t(b)]; });
}

void sortByColumn(ViewTable& table, int column, bool ascending)
{
    if (column < 0 || column >= table.columnCount())
        throw Failure("no such column: " + std::to_string(column));
    // A column of numbers may hold "-" for none (an AverageMiss of a value never drawn): it comes first.
    bool numbers = true;
    for (int row = 0; row < table.rowCount() && numbers; ++row) {
        const std::string& text = table.cell(row, column).text;
        numbers = isNumber(text) || text == "-" || text.empty();
    }
    if (numbers) {
        std::vector<float> keys = keysOf(table, column);
        for (int row = 0; row < table.rowCount(); ++row) {
            if (!isNumber(table.cell(row, column).text))
                keys[std::size_t(row)] = -std::numeric_limits<float>::infinity();
        }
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
