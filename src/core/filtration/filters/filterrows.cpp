#include "core/filtration/filters/filterrows.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace kw::filtration {

namespace {

constexpr FilterRowInfo valueRow(std::string_view mnemonic, std::string_view caption, int tab,
                                 FilterMetric metric, int code, std::string_view dialogCaption,
                                 std::string_view tip, bool readOnlyEdit = false)
{
    FilterRowInfo row;
    row.tip = tip;
    row.mnemonic = mnemonic;
    row.caption = caption;
    row.tab = tab;
    row.kind = FilterRowKind::ValueList;
    row.metric = metric;
    row.optionCode = code;
    row.dialogCaption = dialogCaption;
    row.readOnlyEdit = readOnlyEdit;
    return row;
}

constexpr FilterRowInfo pastRow(std::string_view mnemonic, std::string_view caption, int match,
                                std::string_view tip)
{
    FilterRowInfo row;
    row.tip = tip;
    row.mnemonic = mnemonic;
    row.caption = caption;
    row.tab = 3;
    row.kind = FilterRowKind::PastDraws;
    row.pastMatch = match;
    return row;
}

constexpr FilterRowInfo dialogRow(std::string_view mnemonic, std::string_view caption, FilterRowKind kind,
                                  std::string_view dialogCaption, std::string_view tip)
{
    FilterRowInfo row;
    row.tip = tip;
    row.mnemonic = mnemonic;
    row.caption = caption;
    row.tab = 3;
    row.kind = kind;
    row.dialogCaption = dialogCaption;
    row.readOnlyEdit = true;
    return row;
}

using M = FilterMetric;

constexpr std::array kRows{
    valueRow("SJSS", "Odd Count", 1, M::OddCount, 3, "Odd Count Option",
             "How many of the six numbers are odd (0 to 6)."),
    valueRow("SDSS", "Big Count", 1, M::BigCount, 4, "Big Count Option",
             "How many of the six numbers are big: in the upper half of the game's numbers (25 to 49 in "
             "a game of 49)."),
    valueRow("SZSS", "Prime Count", 1, M::PrimeCount, 5, "Prime Count Option",
             "How many of the six numbers are primes, 1 counted as one (1, 2, 3, 5, 7, 11, 13 ...)."),
    valueRow("SZDM", "Max. Number", 1, M::MaxNumber, 6, "Max. Number Option",
             "The largest of the six numbers."),
    valueRow("SZXM", "Min. Number", 1, M::MinNumber, 7, "Min. Number Option",
             "The smallest of the six numbers."),
    valueRow("SSum", "Sum", 1, M::Sum, 1, "Sum Option",
             "The sum of the six numbers: 120-180 keeps the sums from 120 to 180."),
    valueRow("SRedAvr", "Average", 1, M::Average, 25, "Average Option",
             "The average of the six numbers, rounded to a whole number.", true),
    valueRow("SKuaDu", "Max. Span", 1, M::MaxSpan, 8, "Max. Span Option",
             "The largest of the six numbers less the smallest."),
    valueRow("SLianHS", "Serial Num Count", 1, M::SerialCount, 23, "Serial Number Count Option",
             "How many of the six numbers have a neighbour one apart among them: 5 6 7 and 20 21 give 5."),
    valueRow("STongWS", "Same Units Count", 1, M::SameUnitsCount, 24, "Same Units Count Option",
             "How many of the six numbers share their last digit with another of them: 3 13 23 give 3."),
    valueRow("SLianZS", "Serial Num Group", 1, M::SerialGroupCount, 26, "Serial Number Group Count Option",
             "How many runs of consecutive numbers the six hold: 5 6 7 and 20 21 are 2 runs."),
    valueRow("STongZS", "Same Units Group", 1, M::SameUnitsGroupCount, 27, "Same Units Group Count Option",
             "How many last digits are shared by two or more of the six numbers: 3 13 and 7 27 give 2."),
    valueRow("SAC", "AC Value", 1, M::AcValue, 22, "AC Value Option",
             "Arithmetic complexity: how many different differences the 15 pairs of the six numbers "
             "have, less 5 (0 to 10)."),
    valueRow("SZDLWJ", "Max. Adjacent Span", 2, M::MaxAdjacentSpan, 19, "Max. Adjacent Span Option",
             "The largest gap between two numbers next to each other, the six in ascending order."),
    valueRow("SZXLWJ", "Min. Adjacent Span", 2, M::MinAdjacentSpan, 20, "Min. Adjacent Span Option",
             "The smallest gap between two numbers next to each other, the six in ascending order."),
    valueRow("SLJJShu", "Adjacent Span Count", 2, M::AdjacentSpanCount, 21, "Adjacent Span Count Option",
             "How many different gaps the five pairs of numbers next to each other have (1 to 5)."),
    valueRow("SC3Y0", "0/012 Count", 2, M::Type0Count, 13, "0 Type Count Option",
             "How many of the six numbers leave 0 when divided by 3: 3, 6, 9 ..."),
    valueRow("SC3Y1", "1/012 Count", 2, M::Type1Count, 14, "1 Type Count Option",
             "How many of the six numbers leave 1 when divided by 3: 1, 4, 7 ..."),
    valueRow("SC3Y2", "2/012 Count", 2, M::Type2Count, 15, "2 Type Count Option",
             "How many of the six numbers leave 2 when divided by 3: 2, 5, 8 ..."),
    valueRow("SC3YSH", "Sum of R[3]", 2, M::RemainderSum3, 9, "Sum of Remainder[3] Option",
             "The sum of what each of the six numbers leaves when divided by 3."),
    valueRow("SC4YSH", "Sum of R[4]", 2, M::RemainderSum4, 10, "Sum of Remainder[4] Option",
             "The sum of what each of the six numbers leaves when divided by 4."),
    valueRow("SC5YSH", "Sum of R[5]", 2, M::RemainderSum5, 11, "Sum of Remainder[5] Option",
             "The sum of what each of the six numbers leaves when divided by 5."),
    valueRow("SC6YSH", "Sum of R[6]", 2, M::RemainderSum6, 29, "Sum of Remainder[6] Option",
             "The sum of what each of the six numbers leaves when divided by 6."),
    valueRow("SWHe", "Sum of R[10]", 2, M::RemainderSum10, 2, "Sum of Remainder[10] Option",
             "The sum of the last digits of the six numbers."),
    valueRow("SDZXD", "L/SML Count", 3, M::LargeBandCount, 16, "Large (SML) Count Option",
             "How many of the six numbers are large: in the top third of the game's numbers (34 to 49 "
             "in a game of 49)."),
    valueRow("SDZXZ", "M/SML Count", 3, M::MiddleBandCount, 17, "Middle (SML) Count Option",
             "How many of the six numbers are middle: in the middle third of the game's numbers (17 to "
             "33 in a game of 49)."),
    valueRow("SDZXX", "S/SML Count", 3, M::SmallBandCount, 18, "Small (SML) Count Option",
             "How many of the six numbers are small: in the bottom third of the game's numbers (1 to 16 "
             "in a game of 49)."),
    valueRow("SHW", "Sum Units", 3, M::SumUnits, 28, "Sum Units Option",
             "The last digit of the sum of the six numbers.", true),
    dialogRow("SRedN", "Adv Numbers", FilterRowKind::AdvNumbers, "Advanced Numbers Option",
              "Groups of numbers you choose, each with how many of them a combination must hold: "
              "03,11,25|2-3 asks for two or three of 3, 11 and 25."),
    pastRow("SHisR6", "Delete Past Num(=6)", 6,
            "Removes the combinations that are one of the latest draws (as many as Latest says)."),
    pastRow("SHisR5", "Delete Past Num(>=5)", 5,
            "Removes the combinations that share 5 or more numbers with one of the latest draws."),
    pastRow("SHisR4", "Delete Past Num(>=4)", 4,
            "Removes the combinations that share 4 or more numbers with one of the latest draws."),
    pastRow("SHisR3", "Delete Past Num(>=3)", 3,
            "Removes the combinations that share 3 or more numbers with one of the latest draws."),
    dialogRow("SRedW", "Number Units", FilterRowKind::NumberUnits, "Number Units Option",
              "Last digits: for a set of digits, how many different ones of them the last digits of the "
              "six numbers may show. 1,3,5|0 keeps the combinations without a number ending in 1, 3 or 5."),
};

static_assert(kRows.size() == kFilterRowCount);
static_assert(std::ranges::none_of(kRows, [](const FilterRowInfo& row) { return row.tip.empty(); }));

constexpr FilterRowInfo kSecondDrumRow = [] {
    FilterRowInfo row;
    row.mnemonic = "SSecond";
    row.caption = "Second Drum";
    row.tab = 3;
    row.kind = FilterRowKind::SecondDrum;
    row.dialogCaption = "Second Drum Option";
    row.tip = "The second drum's numbers a ticket may hold: a ticket stays when all its numbers of the "
              "second drum are in the list.";
    return row;
}();

// Each filter metric has one value-list row, and each value-list row an option code of its own.
constexpr bool valueRowsPairWithMetrics()
{
    int valueRows = 0;
    for (const FilterRowInfo& row : kRows) {
        if (row.kind != FilterRowKind::ValueList) {
            continue;
        }
        ++valueRows;
        int sameMetric = 0;
        int sameCode = 0;
        for (const FilterRowInfo& other : kRows) {
            if (other.kind == FilterRowKind::ValueList) {
                sameMetric += other.metric == row.metric ? 1 : 0;
                sameCode += other.optionCode == row.optionCode ? 1 : 0;
            }
        }
        if (static_cast<int>(row.metric) >= kFilterMetricCount || sameMetric != 1 || sameCode != 1) {
            return false;
        }
    }
    return valueRows == kFilterMetricCount;
}
static_assert(valueRowsPairWithMetrics());

} // namespace

std::span<const FilterRowInfo> filterRows()
{
    return kRows;
}

std::size_t rowIndex(const FilterRowInfo& row)
{
    const auto index = static_cast<std::size_t>(&row - kRows.data());
    if (index >= kRows.size()) {
        throw std::logic_error("a filter row outside the rows");
    }
    return index;
}

const FilterRowInfo* findFilterRow(std::string_view mnemonic)
{
    for (const FilterRowInfo& row : kRows) {
        if (row.mnemonic == mnemonic) {
            return &row;
        }
    }
    return nullptr;
}

const FilterRowInfo& rowOfMetric(FilterMetric metric)
{
    for (const FilterRowInfo& row : kRows) {
        if (row.kind == FilterRowKind::ValueList && row.metric == metric) {
            return row;
        }
    }
    throw std::logic_error("a filter metric without its row");
}

const FilterRowInfo& secondDrumRow()
{
    return kSecondDrumRow;
}

std::string rowCaption(const FilterRowInfo& row, int mainCount)
{
    if (row.kind != FilterRowKind::PastDraws) {
        return std::string(row.caption);
    }
    const int match = pastMatchFor(row, mainCount);
    return "Delete Past Num(" + std::string(match == mainCount ? "=" : ">=") + std::to_string(match) + ")";
}

} // namespace kw::filtration
