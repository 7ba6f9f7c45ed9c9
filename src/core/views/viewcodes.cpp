#include "core/views/viewcodes.h"

#include "core/model/failure.h"

#include <algorithm>
#include <array>
#include <string>

namespace kw::views {

namespace {

using C = ViewCode;
using F = ViewFamily;

struct ViewFacts {
    ViewCode view;
    ViewFamily family;
    std::string_view name;
};

// By ascending code.
constexpr std::array kViews = {
    ViewFacts{C::TrendlineSum, F::Trendline, "Sum of Numbers"},
    ViewFacts{C::TrendlineOddCount, F::Trendline, "Odd Count"},
    ViewFacts{C::TrendlineBigCount, F::Trendline, "Big Count"},
    ViewFacts{C::TrendlineMaxSpan, F::Trendline, "Max. Span"},
    ViewFacts{C::TrendlineSerialNumbers, F::Trendline, "Serial Num"},
    ViewFacts{C::TrendlineNumbers, F::Trendline, "Numbers"},
    ViewFacts{C::TrendlineSameUnits, F::Trendline, "Same Units Num"},
    ViewFacts{C::TrendlineRemainderSum3, F::Trendline, "Sum of Remainder[3]"},
    ViewFacts{C::TrendlineRemainderSum4, F::Trendline, "Sum of Remainder[4]"},
    ViewFacts{C::TrendlineRemainderSum5, F::Trendline, "Sum of Remainder[5]"},
    ViewFacts{C::TrendlineRemainderSum6, F::Trendline, "Sum of Remainder[6]"},
    ViewFacts{C::TrendlineSmallMiddleLarge, F::Trendline, "Small/Middle/Large"},
    ViewFacts{C::TrendlinePrimeCount, F::Trendline, "Prime Count"},
    ViewFacts{C::TrendlineAcValue, F::Trendline, "AC Value"},
    ViewFacts{C::TrendlineAdjacentSpanCount, F::Trendline, "Adjacent Span Count"},
    ViewFacts{C::TrendlineRemainderSum10, F::Trendline, "Sum of Remainder[10]"},
    ViewFacts{C::TrendlineType012, F::Trendline, "012 Type"},
    ViewFacts{C::TrendlineMaxAdjacentSpan, F::Trendline, "Max. Adjacent  Span"},
    ViewFacts{C::TrendlineMinAdjacentSpan, F::Trendline, "Min. Adjacent Span"},
    ViewFacts{C::TrendlineAverage, F::Trendline, "Average"},
    ViewFacts{C::TrendlineSumUnits, F::Trendline, "Sum Units"},
    ViewFacts{C::StatisticalOddCount, F::Statistical, "Odd Count"},
    ViewFacts{C::StatisticalMaxSpan, F::Statistical, "Max Span"},
    ViewFacts{C::StatisticalType012, F::Statistical, "012 Type"},
    ViewFacts{C::StatisticalNumbers, F::Statistical, "Numbers"},
    ViewFacts{C::StatisticalBigCount, F::Statistical, "Big Count"},
    ViewFacts{C::StatisticalAcValue, F::Statistical, "AC Value"},
    ViewFacts{C::StatisticalSmallMiddleLarge, F::Statistical, "Small/Middle/Large"},
    ViewFacts{C::StatisticalPrimeCount, F::Statistical, "Prime Count"},
    ViewFacts{C::BaseAnalysis, F::Base, "Base Analysis"},
    ViewFacts{C::BaseSum, F::Base, "Sum"},
    ViewFacts{C::BaseBigSmall, F::Base, "Big/Small"},
    ViewFacts{C::BaseSmallMiddleLarge, F::Base, "Small/Middle/Large"},
    ViewFacts{C::BaseOddEven, F::Base, "Odd/Even"},
    ViewFacts{C::BaseAdjacentSpan, F::Base, "Adjacent Span"},
    ViewFacts{C::BaseRemainderSum, F::Base, "Sum of Remainder[N]"},
    ViewFacts{C::BaseSameUnits, F::Base, "Same Units Num"},
    ViewFacts{C::BaseSerialNumbers, F::Base, "Serial Num"},
    ViewFacts{C::BaseType012, F::Base, "012 Type"},
    ViewFacts{C::FrequencyNumbers, F::Frequency, "Numbers"},
    ViewFacts{C::FrequencyAcValue, F::Frequency, "AC Value"},
    ViewFacts{C::FrequencySerialCount, F::Frequency, "Serial Num Count"},
    ViewFacts{C::FrequencySameUnits, F::Frequency, "Same Units Num"},
    ViewFacts{C::FrequencyRemainderSum10, F::Frequency, "Sum of Remainder[10]"},
    ViewFacts{C::FrequencyOddCount, F::Frequency, "Odd Count"},
    ViewFacts{C::FrequencyBigCount, F::Frequency, "Big Count"},
    ViewFacts{C::FrequencyPrimeCount, F::Frequency, "Prime Count"},
    ViewFacts{C::FrequencyMaxSpan, F::Frequency, "Max. Span"},
    ViewFacts{C::FrequencyType012, F::Frequency, "012 Type"},
    ViewFacts{C::FrequencySmallMiddleLarge, F::Frequency, "Small/Middle/Large"},
    ViewFacts{C::FrequencyRemainderSum3, F::Frequency, "Sum of Remainder[3]"},
    ViewFacts{C::FrequencyRemainderSum4, F::Frequency, "Sum of Remainder[4]"},
    ViewFacts{C::FrequencyRemainderSum5, F::Frequency, "Sum of Remainder[5]"},
    ViewFacts{C::FrequencyAverage, F::Frequency, "Average"},
    ViewFacts{C::FrequencySumUnits, F::Frequency, "Sum Units"},
    ViewFacts{C::FrequencyMaxNumber, F::Frequency, "Max. Number"},
    ViewFacts{C::FrequencyMinNumber, F::Frequency, "Min. Number"},
    ViewFacts{C::AdvancedNumbers, F::Advanced, "Numbers"},
    ViewFacts{C::AdvancedOddCount, F::Advanced, "Odd Count"},
    ViewFacts{C::AdvancedAcValue, F::Advanced, "AC Value"},
    ViewFacts{C::AdvancedBigCount, F::Advanced, "Big Count"},
    ViewFacts{C::AdvancedPrimeCount, F::Advanced, "Prime Count"},
    ViewFacts{C::AdvancedMaxSpan, F::Advanced, "Max. Span"},
    ViewFacts{C::AdvancedAverage, F::Advanced, "Average"},
    ViewFacts{C::AdvancedSumUnits, F::Advanced, "Sum Units"},
    ViewFacts{C::AdvancedNumberUnits, F::Advanced, "Num Units"},
    ViewFacts{C::Pairs, F::Frequency, "Pairs"},
    ViewFacts{C::Triples, F::Frequency, "Triples"},
    ViewFacts{C::Companions, F::Frequency, "Companions"},
    ViewFacts{C::FrequencySecondDrum, F::Frequency, "Second Drum"},
    ViewFacts{C::SecondDrumPairs, F::Frequency, "Second Drum Pairs"},
    ViewFacts{C::AdvancedSecondDrum, F::Advanced, "Second Drum"},
};

constexpr std::array kCodes = [] {
    std::array<ViewCode, kViews.size()> codes{};
    for (std::size_t i = 0; i < kViews.size(); ++i)
        codes[i] = kViews[i].view;
    return codes;
}();

static_assert(std::is_sorted(kCodes.begin(), kCodes.end()));

const ViewFacts& factsOf(ViewCode view)
{
    const auto row =
        std::lower_bound(kViews.begin(), kViews.end(), view,
                         [](const ViewFacts& facts, ViewCode code) { return facts.view < code; });
    // Only a code cast from a number that viewCodeOf refuses has no row.
    if (row == kViews.end() || row->view != view)
        throw Failure("view code " + std::to_string(numberOf(view)) + " names no view");
    return *row;
}

} // namespace

std::optional<ViewCode> viewCodeOf(int number)
{
    const auto code = static_cast<ViewCode>(number);
    if (!std::binary_search(kCodes.begin(), kCodes.end(), code))
        return std::nullopt;
    return code;
}

std::span<const ViewCode> allViewCodes()
{
    return kCodes;
}

ViewFamily familyOf(ViewCode view)
{
    return factsOf(view).family;
}

std::string_view viewName(ViewCode view)
{
    return factsOf(view).name;
}

bool hasView(const GameShape& shape, ViewCode view)
{
    switch (view) {
    case C::FrequencySecondDrum:
    case C::AdvancedSecondDrum:
        return shape.hasSecondDrum();
    case C::SecondDrumPairs:
        return shape.secondCount == 2;
    default:
        return true;
    }
}

void requireView(const GameShape& shape, ViewCode view)
{
    if (hasView(shape, view))
        return;
    if (!shape.hasSecondDrum())
        throw Failure("This game has no second drum, so it has no " + std::string(viewName(view)) + " view.");
    // A second drum of one number is all that is left.
    throw Failure("This game draws a single number from its second drum, so it has no pairs of them.");
}

} // namespace kw::views
