#include "core/filtration/filters/filterrows.h"

#include "core/model/windowtext.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace kw::filtration {

namespace {

constexpr FilterRowInfo valueRow(std::string_view mnemonic, TextSource caption, int tab, FilterMetric metric,
                                 int code, TextSource dialogCaption, TextSource tip,
                                 bool readOnlyEdit = false)
{
    FilterRowInfo row;
    row.tip = tip.english;
    row.mnemonic = mnemonic;
    row.caption = caption.english;
    row.tab = tab;
    row.kind = FilterRowKind::ValueList;
    row.metric = metric;
    row.optionCode = code;
    row.dialogCaption = dialogCaption.english;
    row.readOnlyEdit = readOnlyEdit;
    return row;
}

constexpr FilterRowInfo pastRow(std::string_view mnemonic, TextSource caption, int match, TextSource tip)
{
    FilterRowInfo row;
    row.tip = tip.english;
    row.mnemonic = mnemonic;
    row.caption = caption.english;
    row.tab = 3;
    row.kind = FilterRowKind::PastDraws;
    row.pastMatch = match;
    return row;
}

constexpr FilterRowInfo dialogRow(std::string_view mnemonic, TextSource caption, FilterRowKind kind,
                                  TextSource dialogCaption, TextSource tip)
{
    FilterRowInfo row;
    row.tip = tip.english;
    row.mnemonic = mnemonic;
    row.caption = caption.english;
    row.tab = 3;
    row.kind = kind;
    row.dialogCaption = dialogCaption.english;
    row.readOnlyEdit = true;
    return row;
}

using M = FilterMetric;

constexpr std::array kRows{
    valueRow("SJSS", KW_TRANSLATE_NOOP("FilterRows", "Odd Count"), 1, M::OddCount, 3,
             KW_TRANSLATE_NOOP("FilterRows", "Odd Count Option"),
             KW_TRANSLATE_NOOP("FilterRows", "How many of the six numbers are odd (0 to 6).")),
    valueRow("SDSS", KW_TRANSLATE_NOOP("FilterRows", "Big Count"), 1, M::BigCount, 4,
             KW_TRANSLATE_NOOP("FilterRows", "Big Count Option"),
             KW_TRANSLATE_NOOP(
                 "FilterRows",
                 "How many of the six numbers are big: in the upper half of the game's numbers (25 to 49 in "
                 "a game of 49).")),
    valueRow("SZSS", KW_TRANSLATE_NOOP("FilterRows", "Prime Count"), 1, M::PrimeCount, 5,
             KW_TRANSLATE_NOOP("FilterRows", "Prime Count Option"),
             KW_TRANSLATE_NOOP(
                 "FilterRows",
                 "How many of the six numbers are primes, 1 counted as one (1, 2, 3, 5, 7, 11, 13 ...).")),
    valueRow("SZDM", KW_TRANSLATE_NOOP("FilterRows", "Max. Number"), 1, M::MaxNumber, 6,
             KW_TRANSLATE_NOOP("FilterRows", "Max. Number Option"),
             KW_TRANSLATE_NOOP("FilterRows", "The largest of the six numbers.")),
    valueRow("SZXM", KW_TRANSLATE_NOOP("FilterRows", "Min. Number"), 1, M::MinNumber, 7,
             KW_TRANSLATE_NOOP("FilterRows", "Min. Number Option"),
             KW_TRANSLATE_NOOP("FilterRows", "The smallest of the six numbers.")),
    valueRow("SSum", KW_TRANSLATE_NOOP("FilterRows", "Sum"), 1, M::Sum, 1,
             KW_TRANSLATE_NOOP("FilterRows", "Sum Option"),
             KW_TRANSLATE_NOOP("FilterRows",
                               "The sum of the six numbers: 120-180 keeps the sums from 120 to 180.")),
    valueRow("SRedAvr", KW_TRANSLATE_NOOP("FilterRows", "Average"), 1, M::Average, 25,
             KW_TRANSLATE_NOOP("FilterRows", "Average Option"),
             KW_TRANSLATE_NOOP("FilterRows", "The average of the six numbers, rounded to a whole number."),
             true),
    valueRow("SKuaDu", KW_TRANSLATE_NOOP("FilterRows", "Max. Span"), 1, M::MaxSpan, 8,
             KW_TRANSLATE_NOOP("FilterRows", "Max. Span Option"),
             KW_TRANSLATE_NOOP("FilterRows", "The largest of the six numbers less the smallest.")),
    valueRow(
        "SLianHS", KW_TRANSLATE_NOOP("FilterRows", "Serial Num Count"), 1, M::SerialCount, 23,
        KW_TRANSLATE_NOOP("FilterRows", "Serial Number Count Option"),
        KW_TRANSLATE_NOOP(
            "FilterRows",
            "How many of the six numbers have a neighbour one apart among them: 5 6 7 and 20 21 give 5.")),
    valueRow("STongWS", KW_TRANSLATE_NOOP("FilterRows", "Same Units Count"), 1, M::SameUnitsCount, 24,
             KW_TRANSLATE_NOOP("FilterRows", "Same Units Count Option"),
             KW_TRANSLATE_NOOP(
                 "FilterRows",
                 "How many of the six numbers share their last digit with another of them: 3 13 23 give 3.")),
    valueRow(
        "SLianZS", KW_TRANSLATE_NOOP("FilterRows", "Serial Num Group"), 1, M::SerialGroupCount, 26,
        KW_TRANSLATE_NOOP("FilterRows", "Serial Number Group Count Option"),
        KW_TRANSLATE_NOOP("FilterRows",
                          "How many runs of consecutive numbers the six hold: 5 6 7 and 20 21 are 2 runs.")),
    valueRow("STongZS", KW_TRANSLATE_NOOP("FilterRows", "Same Units Group"), 1, M::SameUnitsGroupCount, 27,
             KW_TRANSLATE_NOOP("FilterRows", "Same Units Group Count Option"),
             KW_TRANSLATE_NOOP(
                 "FilterRows",
                 "How many last digits are shared by two or more of the six numbers: 3 13 and 7 27 give 2.")),
    valueRow("SAC", KW_TRANSLATE_NOOP("FilterRows", "AC Value"), 1, M::AcValue, 22,
             KW_TRANSLATE_NOOP("FilterRows", "AC Value Option"),
             KW_TRANSLATE_NOOP(
                 "FilterRows",
                 "Arithmetic complexity: how many different differences the 15 pairs of the six numbers "
                 "have, less 5 (0 to 10).")),
    valueRow("SZDLWJ", KW_TRANSLATE_NOOP("FilterRows", "Max. Adjacent Span"), 2, M::MaxAdjacentSpan, 19,
             KW_TRANSLATE_NOOP("FilterRows", "Max. Adjacent Span Option"),
             KW_TRANSLATE_NOOP(
                 "FilterRows",
                 "The largest gap between two numbers next to each other, the six in ascending order.")),
    valueRow("SZXLWJ", KW_TRANSLATE_NOOP("FilterRows", "Min. Adjacent Span"), 2, M::MinAdjacentSpan, 20,
             KW_TRANSLATE_NOOP("FilterRows", "Min. Adjacent Span Option"),
             KW_TRANSLATE_NOOP(
                 "FilterRows",
                 "The smallest gap between two numbers next to each other, the six in ascending order.")),
    valueRow("SLJJShu", KW_TRANSLATE_NOOP("FilterRows", "Adjacent Span Count"), 2, M::AdjacentSpanCount, 21,
             KW_TRANSLATE_NOOP("FilterRows", "Adjacent Span Count Option"),
             KW_TRANSLATE_NOOP(
                 "FilterRows",
                 "How many different gaps the five pairs of numbers next to each other have (1 to 5).")),
    valueRow("SC3Y0", KW_TRANSLATE_NOOP("FilterRows", "0/012 Count"), 2, M::Type0Count, 13,
             KW_TRANSLATE_NOOP("FilterRows", "0 Type Count Option"),
             KW_TRANSLATE_NOOP("FilterRows",
                               "How many of the six numbers leave 0 when divided by 3: 3, 6, 9 ...")),
    valueRow("SC3Y1", KW_TRANSLATE_NOOP("FilterRows", "1/012 Count"), 2, M::Type1Count, 14,
             KW_TRANSLATE_NOOP("FilterRows", "1 Type Count Option"),
             KW_TRANSLATE_NOOP("FilterRows",
                               "How many of the six numbers leave 1 when divided by 3: 1, 4, 7 ...")),
    valueRow("SC3Y2", KW_TRANSLATE_NOOP("FilterRows", "2/012 Count"), 2, M::Type2Count, 15,
             KW_TRANSLATE_NOOP("FilterRows", "2 Type Count Option"),
             KW_TRANSLATE_NOOP("FilterRows",
                               "How many of the six numbers leave 2 when divided by 3: 2, 5, 8 ...")),
    valueRow(
        "SC3YSH", KW_TRANSLATE_NOOP("FilterRows", "Sum of R[3]"), 2, M::RemainderSum3, 9,
        KW_TRANSLATE_NOOP("FilterRows", "Sum of Remainder[3] Option"),
        KW_TRANSLATE_NOOP("FilterRows", "The sum of what each of the six numbers leaves when divided by 3.")),
    valueRow(
        "SC4YSH", KW_TRANSLATE_NOOP("FilterRows", "Sum of R[4]"), 2, M::RemainderSum4, 10,
        KW_TRANSLATE_NOOP("FilterRows", "Sum of Remainder[4] Option"),
        KW_TRANSLATE_NOOP("FilterRows", "The sum of what each of the six numbers leaves when divided by 4.")),
    valueRow(
        "SC5YSH", KW_TRANSLATE_NOOP("FilterRows", "Sum of R[5]"), 2, M::RemainderSum5, 11,
        KW_TRANSLATE_NOOP("FilterRows", "Sum of Remainder[5] Option"),
        KW_TRANSLATE_NOOP("FilterRows", "The sum of what each of the six numbers leaves when divided by 5.")),
    valueRow(
        "SC6YSH", KW_TRANSLATE_NOOP("FilterRows", "Sum of R[6]"), 2, M::RemainderSum6, 29,
        KW_TRANSLATE_NOOP("FilterRows", "Sum of Remainder[6] Option"),
        KW_TRANSLATE_NOOP("FilterRows", "The sum of what each of the six numbers leaves when divided by 6.")),
    valueRow("SWHe", KW_TRANSLATE_NOOP("FilterRows", "Sum of R[10]"), 2, M::RemainderSum10, 2,
             KW_TRANSLATE_NOOP("FilterRows", "Sum of Remainder[10] Option"),
             KW_TRANSLATE_NOOP("FilterRows", "The sum of the last digits of the six numbers.")),
    valueRow("SDZXD", KW_TRANSLATE_NOOP("FilterRows", "L/SML Count"), 3, M::LargeBandCount, 16,
             KW_TRANSLATE_NOOP("FilterRows", "Large (SML) Count Option"),
             KW_TRANSLATE_NOOP(
                 "FilterRows",
                 "How many of the six numbers are large: in the top third of the game's numbers (34 to 49 "
                 "in a game of 49).")),
    valueRow("SDZXZ", KW_TRANSLATE_NOOP("FilterRows", "M/SML Count"), 3, M::MiddleBandCount, 17,
             KW_TRANSLATE_NOOP("FilterRows", "Middle (SML) Count Option"),
             KW_TRANSLATE_NOOP(
                 "FilterRows",
                 "How many of the six numbers are middle: in the middle third of the game's numbers (17 to "
                 "33 in a game of 49).")),
    valueRow("SDZXX", KW_TRANSLATE_NOOP("FilterRows", "S/SML Count"), 3, M::SmallBandCount, 18,
             KW_TRANSLATE_NOOP("FilterRows", "Small (SML) Count Option"),
             KW_TRANSLATE_NOOP(
                 "FilterRows",
                 "How many of the six numbers are small: in the bottom third of the game's numbers (1 to 16 "
                 "in a game of 49).")),
    valueRow("SHW", KW_TRANSLATE_NOOP("FilterRows", "Sum Units"), 3, M::SumUnits, 28,
             KW_TRANSLATE_NOOP("FilterRows", "Sum Units Option"),
             KW_TRANSLATE_NOOP("FilterRows", "The last digit of the sum of the six numbers."), true),
    dialogRow(
        "SRedN", KW_TRANSLATE_NOOP("FilterRows", "Adv Numbers"), FilterRowKind::AdvNumbers,
        KW_TRANSLATE_NOOP("FilterRows", "Advanced Numbers Option"),
        KW_TRANSLATE_NOOP("FilterRows",
                          "Groups of numbers you choose, each with how many of them a combination must hold: "
                          "03,11,25|2-3 asks for two or three of 3, 11 and 25.")),
    pastRow("SHisR6", KW_TRANSLATE_NOOP("FilterRows", "Delete Past Num(=6)"), 6,
            KW_TRANSLATE_NOOP(
                "FilterRows",
                "Removes the combinations that are one of the latest draws (as many as Latest says).")),
    pastRow("SHisR5", KW_TRANSLATE_NOOP("FilterRows", "Delete Past Num(>=5)"), 5,
            KW_TRANSLATE_NOOP(
                "FilterRows",
                "Removes the combinations that share 5 or more numbers with one of the latest draws.")),
    pastRow("SHisR4", KW_TRANSLATE_NOOP("FilterRows", "Delete Past Num(>=4)"), 4,
            KW_TRANSLATE_NOOP(
                "FilterRows",
                "Removes the combinations that share 4 or more numbers with one of the latest draws.")),
    pastRow("SHisR3", KW_TRANSLATE_NOOP("FilterRows", "Delete Past Num(>=3)"), 3,
            KW_TRANSLATE_NOOP(
                "FilterRows",
                "Removes the combinations that share 3 or more numbers with one of the latest draws.")),
    dialogRow(
        "SRedW", KW_TRANSLATE_NOOP("FilterRows", "Number Units"), FilterRowKind::NumberUnits,
        KW_TRANSLATE_NOOP("FilterRows", "Number Units Option"),
        KW_TRANSLATE_NOOP(
            "FilterRows",
            "Last digits: for a set of digits, how many different ones of them the last digits of the "
            "six numbers may show. 1,3,5|0 keeps the combinations without a number ending in 1, 3 or 5.")),
};

static_assert(kRows.size() == kFilterRowCount);
static_assert(std::ranges::none_of(kRows, [](const FilterRowInfo& row) { return row.tip.empty(); }));

constexpr FilterRowInfo kSecondDrumRow = [] {
    FilterRowInfo row;
    row.mnemonic = "SSecond";
    row.caption = KW_TRANSLATE_NOOP("FilterRows", "Second Drum").english;
    row.tab = 3;
    row.kind = FilterRowKind::SecondDrum;
    row.dialogCaption = KW_TRANSLATE_NOOP("FilterRows", "Second Drum Option").english;
    row.tip = KW_TRANSLATE_NOOP("FilterRows", "The second drum's numbers a ticket may hold: a ticket stays "
                                              "when all its numbers of the second drum are in the list.")
                  .english;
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

WindowText rowCaptionText(const FilterRowInfo& row, int mainCount)
{
    if (row.kind != FilterRowKind::PastDraws) {
        return row.captionText();
    }
    const int match = pastMatchFor(row, mainCount);
    return {match == mainCount ? KW_TRANSLATE_NOOP("FilterRows", "Delete Past Num(=%1)")
                               : KW_TRANSLATE_NOOP("FilterRows", "Delete Past Num(>=%1)"),
            {std::to_string(match)}};
}

std::string rowCaption(const FilterRowInfo& row, int mainCount)
{
    return rowCaptionText(row, mainCount).english();
}

WindowText rowTip(const FilterRowInfo& row, int mainCount)
{
    if (row.kind != FilterRowKind::PastDraws || row.pastMatch == 6 || mainCount == 6) {
        return row.tipText();
    }
    return {KW_TRANSLATE_NOOP(
                "FilterRows",
                "Removes the combinations that share %1 or more numbers with one of the latest draws."),
            {std::to_string(pastMatchFor(row, mainCount))}};
}

} // namespace kw::filtration
