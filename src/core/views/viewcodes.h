#pragma once

#include "core/model/gameshape.h"
#include "core/model/windowtext.h"

#include <optional>
#include <span>
#include <string_view>

namespace kw::views {

/// The five families of analysis views; each has a panel of its own in the main window.
enum class ViewFamily { Trendline, Statistical, Base, Frequency, Advanced };

/// An analysis view, by its view code: the number the program has always given it, which the command
/// line takes and the window keeps for the view built last. The numbers 2, 38-40, 44 and 51 name no
/// view; the pair tables of the Frequency panel and the views of a second drum are views of the
/// program's own beyond 71.
enum class ViewCode : int {
    TrendlineSum = 0,
    TrendlineOddCount = 1,
    TrendlineBigCount = 3,
    TrendlineMaxSpan = 4,
    TrendlineSerialNumbers = 5,
    TrendlineNumbers = 6,
    TrendlineSameUnits = 7,
    TrendlineRemainderSum3 = 8,
    TrendlineRemainderSum4 = 9,
    TrendlineRemainderSum5 = 10,
    TrendlineRemainderSum6 = 11,
    TrendlineSmallMiddleLarge = 12,
    TrendlinePrimeCount = 13,
    TrendlineAcValue = 14,
    TrendlineAdjacentSpanCount = 15,
    TrendlineRemainderSum10 = 16,
    TrendlineType012 = 17,
    TrendlineMaxAdjacentSpan = 18,
    TrendlineMinAdjacentSpan = 19,
    TrendlineAverage = 20,
    TrendlineSumUnits = 21,

    StatisticalOddCount = 22,
    StatisticalMaxSpan = 23,
    StatisticalType012 = 24,
    StatisticalNumbers = 25,
    StatisticalBigCount = 26,
    StatisticalAcValue = 27,
    StatisticalSmallMiddleLarge = 28,
    StatisticalPrimeCount = 29,

    BaseAnalysis = 30,
    BaseSum = 31,
    BaseBigSmall = 32,
    BaseSmallMiddleLarge = 33,
    BaseOddEven = 34,
    BaseAdjacentSpan = 35,
    BaseRemainderSum = 36,
    BaseSameUnits = 37,
    BaseSerialNumbers = 41,
    BaseType012 = 42,

    FrequencyNumbers = 43,
    FrequencyAcValue = 45,
    FrequencySerialCount = 46,
    FrequencySameUnits = 47,
    FrequencyRemainderSum10 = 48,
    FrequencyOddCount = 49,
    FrequencyBigCount = 50,
    FrequencyPrimeCount = 52,
    FrequencyMaxSpan = 53,
    FrequencyType012 = 54,
    FrequencySmallMiddleLarge = 55,
    FrequencyRemainderSum3 = 56,
    FrequencyRemainderSum4 = 57,
    FrequencyRemainderSum5 = 58,
    FrequencyAverage = 59,
    FrequencySumUnits = 60,
    FrequencyMaxNumber = 61,
    FrequencyMinNumber = 62,

    AdvancedNumbers = 63,
    AdvancedOddCount = 64,
    AdvancedAcValue = 65,
    AdvancedBigCount = 66,
    AdvancedPrimeCount = 67,
    AdvancedMaxSpan = 68,
    AdvancedAverage = 69,
    AdvancedSumUnits = 70,
    AdvancedNumberUnits = 71,

    /// The pair tables: every pair, every triple, and the pairs of one number with each other.
    Pairs = 101,
    Triples = 102,
    Companions = 103,

    /// The second drum's numbers: their frequency table, their pairs and their absences.
    FrequencySecondDrum = 104,
    SecondDrumPairs = 105,
    AdvancedSecondDrum = 106,
};

/// The view's code as a number, as the command line writes it.
constexpr int numberOf(ViewCode view)
{
    return static_cast<int>(view);
}

/// The view a number names; nothing for a number that names none.
std::optional<ViewCode> viewCodeOf(int number);

/// Every view, by ascending code.
std::span<const ViewCode> allViewCodes();

ViewFamily familyOf(ViewCode view);

/// The view's name, as its radio button reads and a printed view's title names it: "Sum",
/// "Max. Adjacent  Span".
std::string_view viewName(ViewCode view);
/// The view's name as the window shows it, marked for the window's catalogues.
TextSource viewNameText(ViewCode view);

/// One of the pair tables.
constexpr bool isPairView(ViewCode view)
{
    return view == ViewCode::Pairs || view == ViewCode::Triples || view == ViewCode::Companions ||
           view == ViewCode::SecondDrumPairs;
}

/// Whether a game of the shape has the view: the second drum's views need a second drum, and its
/// pairs two numbers of it; every other view is every game's.
bool hasView(const GameShape& shape, ViewCode view);

/// Throws a Failure saying why a game of the shape has no such view (hasView).
void requireView(const GameShape& shape, ViewCode view);

} // namespace kw::views
