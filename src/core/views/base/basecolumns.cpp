#include "core/views/base/basecolumns.h"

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
    BaseColumn{" Sum ", [](const Row& r) { return decimal(r.metrics.sum); }},
    BaseColumn{" O/E ", [](const Row& r) { return ratio(r.metrics.oddCount, r.metrics.evenCount); }},
    BaseColumn{" B/S ", [](const Row& r) { return ratio(r.metrics.bigCount, r.metrics.smallCount); }},
    BaseColumn{"Prime", [](const Row& r) { return decimal(r.metrics.primeCount); }},
    BaseColumn{"Min Num", [](const Row& r) { return decimal(r.metrics.rank[0]); }},
    BaseColumn{"Max Num", [](const Row& r) { return decimal(r.metrics.rank.back()); }},
    BaseColumn{"Max Span", [](const Row& r) { return decimal(r.metrics.maxSpan); }},
    BaseColumn{" AC ", [](const Row& r) { return decimal(r.metrics.acValue); }},
    BaseColumn{" Serial Num ", [](const Row& r) { return metrics::serialText(r.numbers); }},
    BaseColumn{" Same Units ", [](const Row& r) { return metrics::sameUnitsText(r.numbers); }},
};

constexpr std::array kSum{
    BaseColumn{" Sum ", [](const Row& r) { return decimal(r.metrics.sum); }},
    BaseColumn{"Sum O/E", [](const Row& r) { return oddOrEven(r.metrics.sumParity); }},
    BaseColumn{"Sum 012", [](const Row& r) { return residueMark(r.metrics.sumResidue); }},
    BaseColumn{"Average", [](const Row& r) { return decimal(r.metrics.average); }},
    BaseColumn{"Avr O/E", [](const Row& r) { return oddOrEven(r.metrics.averageParity); }},
    BaseColumn{"Avr 012", [](const Row& r) { return residueMark(r.metrics.averageResidue); }},
};

constexpr std::array kOddEven{
    BaseColumn{
        "     Odd      ",
        [](const Row& r) { return numberList(r.numbers, kPairListWidth, [](int n) { return n % 2 == 1; }); }},
    BaseColumn{
        "     Even     ",
        [](const Row& r) { return numberList(r.numbers, kPairListWidth, [](int n) { return n % 2 == 0; }); }},
    BaseColumn{" O/E ", [](const Row& r) { return ratio(r.metrics.oddCount, r.metrics.evenCount); }},
    BaseColumn{"Sum of Odd", [](const Row& r) { return decimal(r.metrics.oddSum); }},
    BaseColumn{"Sum of Even", [](const Row& r) { return decimal(r.metrics.evenSum); }},
};

constexpr std::array kBigSmall{
    BaseColumn{"     Big      ",
               [](const Row& r) {
                   return numberList(r.numbers, kPairListWidth, [&r](int n) { return n > r.bounds.big; });
               }},
    BaseColumn{"    Small     ",
               [](const Row& r) {
                   return numberList(r.numbers, kPairListWidth, [&r](int n) { return n <= r.bounds.big; });
               }},
    BaseColumn{" B/S ", [](const Row& r) { return ratio(r.metrics.bigCount, r.metrics.smallCount); }},
    BaseColumn{"Sum of B", [](const Row& r) { return decimal(r.metrics.bigSum); }},
    BaseColumn{"Sum of S", [](const Row& r) { return decimal(r.metrics.smallSum); }},
};

constexpr std::array kType012{
    BaseColumn{"    0 Type   ",
               [](const Row& r) {
                   return numberList(r.numbers, kTripleListWidth, [](int n) { return n % 3 == 0; });
               }},
    BaseColumn{"    1 Type   ",
               [](const Row& r) {
                   return numberList(r.numbers, kTripleListWidth, [](int n) { return n % 3 == 1; });
               }},
    BaseColumn{"    2 Type   ",
               [](const Row& r) {
                   return numberList(r.numbers, kTripleListWidth, [](int n) { return n % 3 == 2; });
               }},
    BaseColumn{
        "0/1/2",
        [](const Row& r) { return ratio(r.metrics.type0Count, r.metrics.type1Count, r.metrics.type2Count); }},
    BaseColumn{"Sum of 0T", [](const Row& r) { return decimal(r.metrics.type0Sum); }},
    BaseColumn{"Sum of 1T", [](const Row& r) { return decimal(r.metrics.type1Sum); }},
    BaseColumn{"Sum of 2T", [](const Row& r) { return decimal(r.metrics.type2Sum); }},
};

constexpr std::array kBands{
    BaseColumn{"    Large    ",
               [](const Row& r) {
                   return numberList(r.numbers, kTripleListWidth, [&r](int n) { return isLargeBand(r, n); });
               }},
    BaseColumn{"    Middle   ",
               [](const Row& r) {
                   return numberList(r.numbers, kTripleListWidth,
                                     [&r](int n) { return !isSmallBand(r, n) && !isLargeBand(r, n); });
               }},
    BaseColumn{"    Small    ",
               [](const Row& r) {
                   return numberList(r.numbers, kTripleListWidth, [&r](int n) { return isSmallBand(r, n); });
               }},
    BaseColumn{"L/M/S",
               [](const Row& r) {
                   return ratio(r.metrics.largeBandCount, r.metrics.middleBandCount,
                                r.metrics.smallBandCount);
               }},
    BaseColumn{"Sum of L", [](const Row& r) { return decimal(r.metrics.largeBandSum); }},
    BaseColumn{"Sum of M", [](const Row& r) { return decimal(r.metrics.middleBandSum); }},
    BaseColumn{"Sum of S", [](const Row& r) { return decimal(r.metrics.smallBandSum); }},
};

constexpr std::array kAdjacentSpan{
    BaseColumn{" Adjacent Span ",
               [](const Row& r) {
                   std::string text;
                   for (const int span : r.metrics.adjacentSpans) {
                       if (!text.empty())
                           text += "   ";
                       text += twoDigits(span);
                   }
                   return text;
               }},
    BaseColumn{"Max. Adjacent Span", [](const Row& r) { return decimal(r.metrics.maxAdjacentSpan); }},
    BaseColumn{"Min. Adjacent Span", [](const Row& r) { return decimal(r.metrics.minAdjacentSpan); }},
    BaseColumn{"Max. Span", [](const Row& r) { return decimal(r.metrics.maxSpan); }},
    BaseColumn{"Adjacent Span Count", [](const Row& r) { return decimal(r.metrics.adjacentSpanCount); }},
};

constexpr std::array kRemainderSums{
    BaseColumn{"Sum of R[3]", [](const Row& r) { return decimal(r.metrics.remainderSum3); }},
    BaseColumn{"Sum of R[4]", [](const Row& r) { return decimal(r.metrics.remainderSum4); }},
    BaseColumn{"Sum of R[5]", [](const Row& r) { return decimal(r.metrics.remainderSum5); }},
    BaseColumn{"Sum of R[6]", [](const Row& r) { return decimal(r.metrics.remainderSum6); }},
    BaseColumn{"Sum of R[10]", [](const Row& r) { return decimal(r.metrics.remainderSum10); }},
};

constexpr std::array kSameUnits{
    BaseColumn{"  Same Units  ",
               [](const Row& r) { return blankLed(metrics::sameUnitsText(r.numbers), kGroupTextWidth); }},
    BaseColumn{"Count", [](const Row& r) { return decimal(r.metrics.sameUnitsCount); }},
    BaseColumn{"Group Count", [](const Row& r) { return decimal(r.metrics.sameUnitsGroupCount); }},
};

constexpr std::array kSerial{
    BaseColumn{"  Serial Num  ",
               [](const Row& r) { return blankLed(metrics::serialText(r.numbers), kGroupTextWidth); }},
    BaseColumn{"Count", [](const Row& r) { return decimal(r.metrics.serialCount); }},
    BaseColumn{"Group Count", [](const Row& r) { return decimal(r.metrics.serialGroupCount); }},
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
