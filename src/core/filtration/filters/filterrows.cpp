#include "core/filtration/filters/filterrows.h"

#include <array>
#include <stdexcept>

namespace kw::filtration {

namespace {

constexpr FilterRowInfo valueRow(std::string_view mnemonic, std::string_view caption, int tab,
                                 FilterMetric metric, int code, std::string_view dialogCaption,
                                 bool readOnlyEdit = false)
{
    FilterRowInfo row;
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

constexpr FilterRowInfo pastRow(std::string_view mnemonic, std::string_view caption, int match)
{
    FilterRowInfo row;
    row.mnemonic = mnemonic;
    row.caption = caption;
    row.tab = 3;
    row.kind = FilterRowKind::PastDraws;
    row.pastMatch = match;
    return row;
}

constexpr FilterRowInfo dialogRow(std::string_view mnemonic, std::string_view caption, FilterRowKind kind,
                                  std::string_view dialogCaption)
{
    FilterRowInfo row;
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
    valueRow("SJSS", "Odd Count", 1, M::OddCount, 3, "Odd Count Option"),
    valueRow("SDSS", "Big Count", 1, M::BigCount, 4, "Big Count Option"),
    valueRow("SZSS", "Prime Count", 1, M::PrimeCount, 5, "Prime Count Option"),
    valueRow("SZDM", "Max. Number", 1, M::MaxNumber, 6, "Max. Number Option"),
    valueRow("SZXM", "Min. Number", 1, M::MinNumber, 7, "Min. Number Option"),
    valueRow("SSum", "Sum", 1, M::Sum, 1, "Sum Option"),
    valueRow("SRedAvr", "Average", 1, M::Average, 25, "Average Option", true),
    valueRow("SKuaDu", "Max. Span", 1, M::MaxSpan, 8, "Max. Span Option"),
    valueRow("SLianHS", "Serial Num Count", 1, M::SerialCount, 23, "Serial Number Count Option"),
    valueRow("STongWS", "Same Units Count", 1, M::SameUnitsCount, 24, "Same Units Count Option"),
    valueRow("SLianZS", "Serial Num Group", 1, M::SerialGroupCount, 26, "Serial Number Group Count Option"),
    valueRow("STongZS", "Same Units Group", 1, M::SameUnitsGroupCount, 27, "Same Units Group Count Option"),
    valueRow("SAC", "AC Value", 1, M::AcValue, 22, "AC Value Option"),
    valueRow("SZDLWJ", "Max. Adjacent Span", 2, M::MaxAdjacentSpan, 19, "Max. Adjacent Span Option"),
    valueRow("SZXLWJ", "Min. Adjacent Span", 2, M::MinAdjacentSpan, 20, "Min. Adjacent Span Option"),
    valueRow("SLJJShu", "Adjacent Span Count", 2, M::AdjacentSpanCount, 21, "Adjacent Span Count Option"),
    valueRow("SC3Y0", "0/012 Count", 2, M::Type0Count, 13, "0 Type Count Option"),
    valueRow("SC3Y1", "1/012 Count", 2, M::Type1Count, 14, "1 Type Count Option"),
    valueRow("SC3Y2", "2/012 Count", 2, M::Type2Count, 15, "2 Type Count Option"),
    valueRow("SC3YSH", "Sum of R[3]", 2, M::RemainderSum3, 9, "Sum of Remainder[3] Option"),
    valueRow("SC4YSH", "Sum of R[4]", 2, M::RemainderSum4, 10, "Sum of Remainder[4] Option"),
    valueRow("SC5YSH", "Sum of R[5]", 2, M::RemainderSum5, 11, "Sum of Remainder[5] Option"),
    valueRow("SC6YSH", "Sum of R[6]", 2, M::RemainderSum6, 29, "Sum of Remainder[6] Option"),
    valueRow("SWHe", "Sum of R[10]", 2, M::RemainderSum10, 2, "Sum of Remainder[10] Option"),
    valueRow("SDZXD", "L/SML Count", 3, M::LargeBandCount, 16, "Large (SML) Count Option"),
    valueRow("SDZXZ", "M/SML Count", 3, M::MiddleBandCount, 17, "Middle (SML) Count Option"),
    valueRow("SDZXX", "S/SML Count", 3, M::SmallBandCount, 18, "Small (SML) Count Option"),
    valueRow("SHW", "Sum Units", 3, M::SumUnits, 28, "Sum Units Option", true),
    dialogRow("SRedN", "Adv Numbers", FilterRowKind::AdvNumbers, "Advanced Numbers Option"),
    pastRow("SHisR6", "Delete Past Num(=6)", 6),
    pastRow("SHisR5", "Delete Past Num(>=5)", 5),
    pastRow("SHisR4", "Delete Past Num(>=4)", 4),
    pastRow("SHisR3", "Delete Past Num(>=3)", 3),
    dialogRow("SRedW", "Number Units", FilterRowKind::NumberUnits, "Number Units Option"),
};

static_assert(kRows.size() == kFilterRowCount);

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

} // namespace kw::filtration
