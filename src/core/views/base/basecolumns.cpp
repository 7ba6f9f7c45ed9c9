#include "core/views/base/basecolumns.h"

#include "core/model/windowtext.h"
#include "core/text/numbertext.h"

#include <array>

namespace kw::views {

namespace {

using Row = BaseRowInput;

std::string padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// One blank, the text, blanks up to the width.
std::string blankLed(const std::string& text, std::size_t width)
{
    std::string led = " ";
    led += text;
    return padded(std::move(led), width);
}

// A number list as the list columns show it: one blank, the list, blanks up to the width.
template <typename Keep> std::string numberList(const MainNumbers& numbers, std::size_t width, Keep keep)
{
    std::string list = " ";
    bool first = true;
    for (const int number : numbers) {
        if (!keep(number))
            continue;
        if (!first)
            list += ',';
        list += std::to_string(number);
        first = false;
    }
    return padded(std::move(list), width);
}

std::string ratio(int first, int second)
{
    return std::to_string(first) + ':' + std::to_string(second);
}

std::string ratio(int first, int second, int third)
{
    return ratio(first, second) + ':' + std::to_string(third);
}

std::string oddOrEven(int parity)
{
    return parity == 1 ? "O  " : "  E";
}

std::string residueMark(int residue)
{
    static constexpr std::array<std::string_view, 3> kMarks{"0    ", "  1  ", "    2"};
    return std::string(kMarks.at(static_cast<std::size_t>(residue)));
}

std::string decimal(int value)
{
    return std::to_string(value);
}

bool isSmallBand(const Row& row, int n)
{
    return n <= row.bounds.band;
}

bool isLargeBand(const Row& row, int n)
{
    return n > row.bounds.ballCount - row.bounds.band;
}

// Lists are 16 characters wide in the two-way splits and 14 in the three-way splits.
constexpr std::size_t kPairListWidth = 16;
constexpr std::size_t kTripleListWidth = 14;
constexpr std::size_t kGroupTextWidth = 15;

constexpr std::array kOverview{
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", " Sum ").english,
               [](const Row& r) { return decimal(r.metrics.sum); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", " O/E ").english,
               [](const Row& r) { return ratio(r.metrics.oddCount, r.metrics.evenCount); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", " B/S ").english,
               [](const Row& r) { return ratio(r.metrics.bigCount, r.metrics.smallCount); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Prime").english,
               [](const Row& r) { return decimal(r.metrics.primeCount); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Min Num").english,
               [](const Row& r) { return decimal(r.metrics.rank[0]); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Max Num").english,
               [](const Row& r) { return decimal(r.metrics.rank.back()); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Max Span").english,
               [](const Row& r) { return decimal(r.metrics.maxSpan); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", " AC ").english,
               [](const Row& r) { return decimal(r.metrics.acValue); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", " Serial Num ").english,
               [](const Row& r) { return metrics::serialText(r.numbers); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", " Same Units ").english,
               [](const Row& r) { return metrics::sameUnitsText(r.numbers); }},
};

constexpr std::array kSum{
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", " Sum ").english,
               [](const Row& r) { return decimal(r.metrics.sum); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum O/E").english,
               [](const Row& r) { return oddOrEven(r.metrics.sumParity); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum 012").english,
               [](const Row& r) { return residueMark(r.metrics.sumResidue); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Average").english,
               [](const Row& r) { return decimal(r.metrics.average); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Avr O/E").english,
               [](const Row& r) { return oddOrEven(r.metrics.averageParity); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Avr 012").english,
               [](const Row& r) { return residueMark(r.metrics.averageResidue); }},
};

constexpr std::array kOddEven{
    BaseColumn{
        KW_TRANSLATE_NOOP("Analysis", "     Odd      ").english,
        [](const Row& r) { return numberList(r.numbers, kPairListWidth, [](int n) { return n % 2 == 1; }); }},
    BaseColumn{
        KW_TRANSLATE_NOOP("Analysis", "     Even     ").english,
        [](const Row& r) { return numberList(r.numbers, kPairListWidth, [](int n) { return n % 2 == 0; }); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", " O/E ").english,
               [](const Row& r) { return ratio(r.metrics.oddCount, r.metrics.evenCount); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of Odd").english,
               [](const Row& r) { return decimal(r.metrics.oddSum); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of Even").english,
               [](const Row& r) { return decimal(r.metrics.evenSum); }},
};

constexpr std::array kBigSmall{
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "     Big      ").english,
               [](const Row& r) {
                   return numberList(r.numbers, kPairListWidth, [&r](int n) { return n > r.bounds.big; });
               }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "    Small     ").english,
               [](const Row& r) {
                   return numberList(r.numbers, kPairListWidth, [&r](int n) { return n <= r.bounds.big; });
               }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", " B/S ").english,
               [](const Row& r) { return ratio(r.metrics.bigCount, r.metrics.smallCount); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of B").english,
               [](const Row& r) { return decimal(r.metrics.bigSum); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of S").english,
               [](const Row& r) { return decimal(r.metrics.smallSum); }},
};

constexpr std::array kType012{
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "    0 Type   ").english,
               [](const Row& r) {
                   return numberList(r.numbers, kTripleListWidth, [](int n) { return n % 3 == 0; });
               }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "    1 Type   ").english,
               [](const Row& r) {
                   return numberList(r.numbers, kTripleListWidth, [](int n) { return n % 3 == 1; });
               }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "    2 Type   ").english,
               [](const Row& r) {
                   return numberList(r.numbers, kTripleListWidth, [](int n) { return n % 3 == 2; });
               }},
    BaseColumn{
        "0/1/2",
        [](const Row& r) { return ratio(r.metrics.type0Count, r.metrics.type1Count, r.metrics.type2Count); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of 0T").english,
               [](const Row& r) { return decimal(r.metrics.type0Sum); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of 1T").english,
               [](const Row& r) { return decimal(r.metrics.type1Sum); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of 2T").english,
               [](const Row& r) { return decimal(r.metrics.type2Sum); }},
};

constexpr std::array kBands{
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "    Large    ").english,
               [](const Row& r) {
                   return numberList(r.numbers, kTripleListWidth, [&r](int n) { return isLargeBand(r, n); });
               }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "    Middle   ").english,
               [](const Row& r) {
                   return numberList(r.numbers, kTripleListWidth,
                                     [&r](int n) { return !isSmallBand(r, n) && !isLargeBand(r, n); });
               }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "    Small    ").english,
               [](const Row& r) {
                   return numberList(r.numbers, kTripleListWidth, [&r](int n) { return isSmallBand(r, n); });
               }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "L/M/S").english,
               [](const Row& r) {
                   return ratio(r.metrics.largeBandCount, r.metrics.middleBandCount,
                                r.metrics.smallBandCount);
               }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of L").english,
               [](const Row& r) { return decimal(r.metrics.largeBandSum); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of M").english,
               [](const Row& r) { return decimal(r.metrics.middleBandSum); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of S").english,
               [](const Row& r) { return decimal(r.metrics.smallBandSum); }},
};

constexpr std::array kAdjacentSpan{
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", " Adjacent Span ").english,
               [](const Row& r) {
                   std::string text;
                   for (const int span : r.metrics.adjacentSpans) {
                       if (!text.empty())
                           text += "   ";
                       text += twoDigits(span);
                   }
                   return text;
               }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Max. Adjacent Span").english,
               [](const Row& r) { return decimal(r.metrics.maxAdjacentSpan); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Min. Adjacent Span").english,
               [](const Row& r) { return decimal(r.metrics.minAdjacentSpan); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Max. Span").english,
               [](const Row& r) { return decimal(r.metrics.maxSpan); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Adjacent Span Count").english,
               [](const Row& r) { return decimal(r.metrics.adjacentSpanCount); }},
};

constexpr std::array kRemainderSums{
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of R[3]").english,
               [](const Row& r) { return decimal(r.metrics.remainderSum3); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of R[4]").english,
               [](const Row& r) { return decimal(r.metrics.remainderSum4); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of R[5]").english,
               [](const Row& r) { return decimal(r.metrics.remainderSum5); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of R[6]").english,
               [](const Row& r) { return decimal(r.metrics.remainderSum6); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Sum of R[10]").english,
               [](const Row& r) { return decimal(r.metrics.remainderSum10); }},
};

constexpr std::array kSameUnits{
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "  Same Units  ").english,
               [](const Row& r) { return blankLed(metrics::sameUnitsText(r.numbers), kGroupTextWidth); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Count").english,
               [](const Row& r) { return decimal(r.metrics.sameUnitsCount); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Group Count").english,
               [](const Row& r) { return decimal(r.metrics.sameUnitsGroupCount); }},
};

constexpr std::array kSerial{
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "  Serial Num  ").english,
               [](const Row& r) { return blankLed(metrics::serialText(r.numbers), kGroupTextWidth); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Count").english,
               [](const Row& r) { return decimal(r.metrics.serialCount); }},
    BaseColumn{KW_TRANSLATE_NOOP("Analysis", "Group Count").english,
               [](const Row& r) { return decimal(r.metrics.serialGroupCount); }},
};

} // namespace

std::span<const BaseColumn> baseColumnsFor(ViewCode view)
{
    switch (view) {
    case ViewCode::BaseAnalysis:
        return kOverview;
    case ViewCode::BaseSum:
        return kSum;
    case ViewCode::BaseBigSmall:
        return kBigSmall;
    case ViewCode::BaseSmallMiddleLarge:
        return kBands;
    case ViewCode::BaseOddEven:
        return kOddEven;
    case ViewCode::BaseAdjacentSpan:
        return kAdjacentSpan;
    case ViewCode::BaseRemainderSum:
        return kRemainderSums;
    case ViewCode::BaseSameUnits:
        return kSameUnits;
    case ViewCode::BaseSerialNumbers:
        return kSerial;
    case ViewCode::BaseType012:
        return kType012;
    default:
        return {};
    }
}

} // namespace kw::views
