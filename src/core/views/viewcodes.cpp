#include "core/views/viewcodes.h"

#include "core/model/failure.h"
#include "core/model/windowtext.h"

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
    TextSource name;
};

// By ascending code.
constexpr std::array kViews = {
    ViewFacts{C::TrendlineSum, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Sum of Numbers")},
    ViewFacts{C::TrendlineOddCount, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Odd Count")},
    ViewFacts{C::TrendlineBigCount, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Big Count")},
    ViewFacts{C::TrendlineMaxSpan, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Max. Span")},
    ViewFacts{C::TrendlineSerialNumbers, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Serial Num")},
    ViewFacts{C::TrendlineNumbers, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Numbers")},
    ViewFacts{C::TrendlineSameUnits, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Same Units Num")},
    ViewFacts{C::TrendlineRemainderSum3, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[3]")},
    ViewFacts{C::TrendlineRemainderSum4, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[4]")},
    ViewFacts{C::TrendlineRemainderSum5, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[5]")},
    ViewFacts{C::TrendlineRemainderSum6, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[6]")},
    ViewFacts{C::TrendlineSmallMiddleLarge, F::Trendline,
              KW_TRANSLATE_NOOP("Analysis", "Small/Middle/Large")},
    ViewFacts{C::TrendlinePrimeCount, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Prime Count")},
    ViewFacts{C::TrendlineAcValue, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "AC Value")},
    ViewFacts{C::TrendlineAdjacentSpanCount, F::Trendline,
              KW_TRANSLATE_NOOP("Analysis", "Adjacent Span Count")},
    ViewFacts{C::TrendlineRemainderSum10, F::Trendline,
              KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[10]")},
    ViewFacts{C::TrendlineType012, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "012 Type")},
    ViewFacts{C::TrendlineMaxAdjacentSpan, F::Trendline,
              KW_TRANSLATE_NOOP("Analysis", "Max. Adjacent  Span")},
    ViewFacts{C::TrendlineMinAdjacentSpan, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Min. Adjacent Span")},
    ViewFacts{C::TrendlineAverage, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Average")},
    ViewFacts{C::TrendlineSumUnits, F::Trendline, KW_TRANSLATE_NOOP("Analysis", "Sum Units")},
    ViewFacts{C::StatisticalOddCount, F::Statistical, KW_TRANSLATE_NOOP("Analysis", "Odd Count")},
    ViewFacts{C::StatisticalMaxSpan, F::Statistical, KW_TRANSLATE_NOOP("Analysis", "Max Span")},
    ViewFacts{C::StatisticalType012, F::Statistical, KW_TRANSLATE_NOOP("Analysis", "012 Type")},
    ViewFacts{C::StatisticalNumbers, F::Statistical, KW_TRANSLATE_NOOP("Analysis", "Numbers")},
    ViewFacts{C::StatisticalBigCount, F::Statistical, KW_TRANSLATE_NOOP("Analysis", "Big Count")},
    ViewFacts{C::StatisticalAcValue, F::Statistical, KW_TRANSLATE_NOOP("Analysis", "AC Value")},
    ViewFacts{C::StatisticalSmallMiddleLarge, F::Statistical,
              KW_TRANSLATE_NOOP("Analysis", "Small/Middle/Large")},
    ViewFacts{C::StatisticalPrimeCount, F::Statistical, KW_TRANSLATE_NOOP("Analysis", "Prime Count")},
    ViewFacts{C::BaseAnalysis, F::Base, KW_TRANSLATE_NOOP("Analysis", "Base Analysis")},
    ViewFacts{C::BaseSum, F::Base, KW_TRANSLATE_NOOP("Analysis", "Sum")},
    ViewFacts{C::BaseBigSmall, F::Base, KW_TRANSLATE_NOOP("Analysis", "Big/Small")},
    ViewFacts{C::BaseSmallMiddleLarge, F::Base, KW_TRANSLATE_NOOP("Analysis", "Small/Middle/Large")},
    ViewFacts{C::BaseOddEven, F::Base, KW_TRANSLATE_NOOP("Analysis", "Odd/Even")},
    ViewFacts{C::BaseAdjacentSpan, F::Base, KW_TRANSLATE_NOOP("Analysis", "Adjacent Span")},
    ViewFacts{C::BaseRemainderSum, F::Base, KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[N]")},
    ViewFacts{C::BaseSameUnits, F::Base, KW_TRANSLATE_NOOP("Analysis", "Same Units Num")},
    ViewFacts{C::BaseSerialNumbers, F::Base, KW_TRANSLATE_NOOP("Analysis", "Serial Num")},
    ViewFacts{C::BaseType012, F::Base, KW_TRANSLATE_NOOP("Analysis", "012 Type")},
    ViewFacts{C::FrequencyNumbers, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Numbers")},
    ViewFacts{C::FrequencyAcValue, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "AC Value")},
    ViewFacts{C::FrequencySerialCount, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Serial Num Count")},
    ViewFacts{C::FrequencySameUnits, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Same Units Num")},
    ViewFacts{C::FrequencyRemainderSum10, F::Frequency,
              KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[10]")},
    ViewFacts{C::FrequencyOddCount, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Odd Count")},
    ViewFacts{C::FrequencyBigCount, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Big Count")},
    ViewFacts{C::FrequencyPrimeCount, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Prime Count")},
    ViewFacts{C::FrequencyMaxSpan, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Max. Span")},
    ViewFacts{C::FrequencyType012, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "012 Type")},
    ViewFacts{C::FrequencySmallMiddleLarge, F::Frequency,
              KW_TRANSLATE_NOOP("Analysis", "Small/Middle/Large")},
    ViewFacts{C::FrequencyRemainderSum3, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[3]")},
    ViewFacts{C::FrequencyRemainderSum4, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[4]")},
    ViewFacts{C::FrequencyRemainderSum5, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Sum of Remainder[5]")},
    ViewFacts{C::FrequencyAverage, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Average")},
    ViewFacts{C::FrequencySumUnits, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Sum Units")},
    ViewFacts{C::FrequencyMaxNumber, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Max. Number")},
    ViewFacts{C::FrequencyMinNumber, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Min. Number")},
    ViewFacts{C::AdvancedNumbers, F::Advanced, KW_TRANSLATE_NOOP("Analysis", "Numbers")},
    ViewFacts{C::AdvancedOddCount, F::Advanced, KW_TRANSLATE_NOOP("Analysis", "Odd Count")},
    ViewFacts{C::AdvancedAcValue, F::Advanced, KW_TRANSLATE_NOOP("Analysis", "AC Value")},
    ViewFacts{C::AdvancedBigCount, F::Advanced, KW_TRANSLATE_NOOP("Analysis", "Big Count")},
    ViewFacts{C::AdvancedPrimeCount, F::Advanced, KW_TRANSLATE_NOOP("Analysis", "Prime Count")},
    ViewFacts{C::AdvancedMaxSpan, F::Advanced, KW_TRANSLATE_NOOP("Analysis", "Max. Span")},
    ViewFacts{C::AdvancedAverage, F::Advanced, KW_TRANSLATE_NOOP("Analysis", "Average")},
    ViewFacts{C::AdvancedSumUnits, F::Advanced, KW_TRANSLATE_NOOP("Analysis", "Sum Units")},
    ViewFacts{C::AdvancedNumberUnits, F::Advanced, KW_TRANSLATE_NOOP("Analysis", "Num Units")},
    ViewFacts{C::Pairs, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Pairs")},
    ViewFacts{C::Triples, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Triples")},
    ViewFacts{C::Companions, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Companions")},
    ViewFacts{C::FrequencySecondDrum, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Second Drum")},
    ViewFacts{C::SecondDrumPairs, F::Frequency, KW_TRANSLATE_NOOP("Analysis", "Second Drum Pairs")},
    ViewFacts{C::AdvancedSecondDrum, F::Advanced, KW_TRANSLATE_NOOP("Analysis", "Second Drum")},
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
    return factsOf(view).name.english;
}

TextSource viewNameText(ViewCode view)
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
