#include "core/views/frequency/frequencyorder.h"

#include "core/views/frequency/frequencyview.h"

#include <algorithm>
#include <array>
#include <charconv>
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

int keyColumn(int order)
{
    switch (order) {
    case 1:
        return kFrequencyAmountColumn;
    case 2:
        return kFrequencyProbabilityColumn;
    case 3:
        return kFrequencyDifferenceColumn;
    case 4:
        return kFrequencyNowMissColumn;
    default:
        throw std::invalid_argument("the frequency order must be 1 to 4");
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

} // namespace

std::span<const FrequencyOrderInfo> frequencyOrders()
{
    return kOrders;
}

void sortFrequencyTable(ViewTable& table, int order)
{
    const int column = keyColumn(order);
    const int rows = table.rowCount();
    std::vector<float> keys(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        keys[static_cast<std::size_t>(row)] = keyOf(table.cell(row, column).text);

    std::vector<int> positions(static_cast<std::size_t>(rows));
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(), [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)] > keys[static_cast<std::size_t>(b)];
    });

    const ViewTable copy = table;
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < table.columnCount(); ++c)
            table.cell(row, c) = copy.cell(positions[static_cast<std::size_t>(row)], c);
        ViewCell& difference = table.cell(row, kFrequencyDifferenceColumn);
        difference.font = difference.text.starts_with('-') ? kNegativeDifference : kBlack;
    }
}

} // namespace kw::views
