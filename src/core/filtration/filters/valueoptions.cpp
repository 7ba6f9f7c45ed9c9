#include "core/filtration/filters/valueoptions.h"

#include "core/metrics/counttables.h"

#include <algorithm>

namespace kw::filtration {

namespace {

ValueOptions range(std::string label, int first, int last, int columns = 1)
{
    ValueOptions options;
    options.label = std::move(label);
    options.first = first;
    options.last = last;
    options.columns = columns;
    return options;
}

ValueOptions remainderOptions(std::string label, int modulus, int ballCount, int columns)
{
    const RemainderSumRange sums = remainderSumRange(modulus, ballCount);
    return range(std::move(label), sums.smallest, sums.largest, columns);
}

/// Same-units counts that no six numbers of 1..N have: the values whose count table entry is 0.
std::vector<int> impossibleSameUnitsCounts(int ballCount)
{
    std::vector<int> impossible;
    for (int value = 0; value <= 6; ++value) {
        if (metrics::count(metrics::CountMetric::SameUnitsCount, ballCount, value) == 0) {
            impossible.push_back(value);
        }
    }
    return impossible;
}

} // namespace

bool ValueOptions::isDisabled(int value) const
{
    return std::binary_search(disabled.begin(), disabled.end(), value);
}

std::vector<int> ValueOptions::values() const
{
    std::vector<int> all;
    for (int value = first; value <= last; ++value) {
        all.push_back(value);
    }
    return all;
}

RemainderSumRange remainderSumRange(int modulus, int ballCount)
{
    // Six numbers taken greedily from the lowest remainder class upwards give the smallest sum, from
    // the highest class downwards the largest.
    std::vector<int> classSizes(static_cast<std::size_t>(modulus), 0);
    for (int n = 1; n <= ballCount; ++n) {
        ++classSizes[static_cast<std::size_t>(n % modulus)];
    }
    const auto greedy = [&](bool fromLowest) {
        int left = 6;
        int total = 0;
        for (int step = 0; step < modulus && left > 0; ++step) {
            const int remainder = fromLowest ? step : modulus - 1 - step;
            const int taken = std::min(left, classSizes[static_cast<std::size_t>(remainder)]);
            total += taken * remainder;
            left -= taken;
        }
        return total;
    };
    return {greedy(true), greedy(false)};
}

std::optional<ValueOptions> valueOptionsFor(int optionCode, int ballCount)
{
    const int n = ballCount;
    const int wide = (n + 11) / 16;
    switch (optionCode) {
    case 1:
        return range("Sum Option", 21, 6 * n - 15);
    case 2:
        return remainderOptions("Sum of Remainder[10] Option", 10, n, 4);
    case 3:
        return range("Odd Count Option", 0, 6);
    case 4:
        return range("Big Count Option", 0, 6);
    case 5:
        return range("Prime Count Option", 0, 6);
    case 6:
        return range("Max. Number Option", 6, n, wide);
    case 7:
        return range("Min. Number Option", 1, n - 5, wide);
    case 8:
        return range("Max. Span Option", 5, n - 1, wide);
    case 9:
        return range("Sum of Remainder[3] Option", 0, 12);
    case 10:
        return remainderOptions("Sum of Remainder[4] Option", 4, n, 1);
    case 11:
        return remainderOptions("Sum of Remainder[5] Option", 5, n, 2);
    case 13:
        return range("0 Type Count Option", 0, 6);
    case 14:
        return range("1 Type Count Option", 0, 6);
    case 15:
        return range("2 Type Count Option", 0, 5);
    case 16:
        return range("Large (SML) Count Option", 0, 6);
    case 17:
        return range("Middle (SML) Count Option", 0, 6);
    case 18:
        return range("Small (SML) Count Option", 0, 6);
    case 19:
        return range("Max. Adjacent Span Option", 1, n - 5, wide);
    case 20:
        return range("Min. Adjacent Span Option", 1, (n - 6) / 5 + 1);
    case 21:
        return range("Adjacent Span Count Option", 1, 5);
    case 22:
        return range("AC Value Option", 0, 10);
    case 23: {
        ValueOptions options = range("Serial Number Count Option", 0, 6);
        options.disabled = {1};
        return options;
    }
    case 24: {
        ValueOptions options = range("Same Units Number Count Option", 0, 6);
        options.disabled = impossibleSameUnitsCounts(n);
        return options;
    }
    case 25:
        return range("Average Option", 4, n - 2, wide);
    case 26:
        return range("Serial Number Group Count Option", 0, 3);
    case 27:
        return range("Same Units Number Group Count Option", 0, 3);
    case 28:
        return range("Sum Units Option", 0, 9);
    case 29:
        return remainderOptions("Sum of Remainder[6] Option", 6, n, 2);
    default:
        return std::nullopt;
    }
}

} // namespace kw::filtration
