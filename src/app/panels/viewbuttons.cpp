/*
 * Holds the static tables that tie each analysis view to its radio button, and answers three
 * questions from them: a family's buttons in screen order, the order in which a toolbar button
 * tests the family's views, and the view checked at the start. The tables are constant data, so
 * callers get a span into them and nothing is copied or freed. Screen order and test order are
 * separate: the first is the order of the rows, the second is sorted by view code, except for
 * Advanced, which has its own list.
 */
#include "app/panels/viewbuttons.h"

#include <algorithm>
#include <array>

namespace kw::app {

namespace {

using C = views::ViewCode;

// Row order is the order on screen, so rows of one tab stay together and the tabs run 1, 2, 3. The
// array's size is deduced from the rows, so a new button needs no count changed.
constexpr std::array kTrendlineButtons = {
    ViewButton{C::TrendlineNumbers, 1, "rdoZSNumber"},
    ViewButton{C::TrendlineSum, 1, "rdoZSSum"},
    ViewButton{C::TrendlineAverage, 1, "rdoZSRedAvr"},
    ViewButton{C::TrendlineMaxSpan, 1, "rdoZSKuaDu"},
    ViewButton{C::TrendlineSerialNumbers, 1, "rdoZSLHShu"},
    ViewButton{C::TrendlineSameUnits, 1, "rdoZSTongWH"},
    ViewButton{C::TrendlineSumUnits, 1, "rdoZSHW"},
    ViewButton{C::TrendlineAcValue, 1, "rdoZSAC"},
    ViewButton{C::TrendlineOddCount, 2, "rdoZSJiOu"},
    ViewButton{C::TrendlineBigCount, 2, "rdoZSDaXiao"},
    ViewButton{C::TrendlinePrimeCount, 2, "rdoZSZhiShu"},
    ViewButton{C::TrendlineType012, 2, "rdoZSD012"},
    ViewButton{C::TrendlineSmallMiddleLarge, 2, "rdoZSDZXShu"},
    ViewButton{C::TrendlineAdjacentSpanCount, 2, "rdoZSJianJu"},
    ViewButton{C::TrendlineMaxAdjacentSpan, 2, "rdoZSZDLJJ"},
    ViewButton{C::TrendlineMinAdjacentSpan, 2, "rdoZSZXLJJ"},
    ViewButton{C::TrendlineRemainderSum3, 3, "rdoZSC3H"},
    ViewButton{C::TrendlineRemainderSum4, 3, "rdoZSC4H"},
    ViewButton{C::TrendlineRemainderSum5, 3, "rdoZSC5H"},
    ViewButton{C::TrendlineRemainderSum6, 3, "rdoZSC6H"},
    ViewButton{C::TrendlineRemainderSum10, 3, "rdoZSWeiSHe"},
};

constexpr std::array kStatisticalButtons = {
    ViewButton{C::StatisticalNumbers, 0, "rdoTJRed"},
    ViewButton{C::StatisticalOddCount, 0, "rdoTJJiOu"},
    ViewButton{C::StatisticalBigCount, 0, "rdoTJDaXiao"},
    ViewButton{C::StatisticalPrimeCount, 0, "rdoTJZHLei"},
    ViewButton{C::StatisticalType012, 0, "rdoTJD012"},
    ViewButton{C::StatisticalSmallMiddleLarge, 0, "rdoTJDZXLei"},
    ViewButton{C::StatisticalMaxSpan, 0, "rdoTJKuaDu"},
    ViewButton{C::StatisticalAcValue, 0, "rdoTJAC"},
};

// Two rows share a source line here, and the order on screen reads across: BaseAnalysis, BaseSum,
// BaseOddEven, BaseBigSmall and so on.
constexpr std::array kBaseButtons = {
    ViewButton{C::BaseAnalysis, 0, "rdoZongHe"},       ViewButton{C::BaseSum, 0, "rdoBGHe"},
    ViewButton{C::BaseOddEven, 0, "rdoGDJiOu"},        ViewButton{C::BaseBigSmall, 0, "rdoGDDaXiao"},
    ViewButton{C::BaseType012, 0, "rdoGD012"},         ViewButton{C::BaseSmallMiddleLarge, 0, "rdoGDDZX"},
    ViewButton{C::BaseAdjacentSpan, 0, "rdoGDJianJu"}, ViewButton{C::BaseRemainderSum, 0, "rdoGDYSHe"},
    ViewButton{C::BaseSameUnits, 0, "rdoGDTWeiHao"},   ViewButton{C::BaseSerialNumbers, 0, "rdoGDLianHao"},
};

// Tabs 1 and 2 hold the frequency views; the last four rows stand on kPairsTab and still belong to
// the Frequency family, so toolbarTestOrder() includes them as well.
constexpr std::array kFrequencyButtons = {
    ViewButton{C::FrequencyNumbers, 1, "rdoYLRed"},
    ViewButton{C::FrequencyAverage, 1, "rdoYLRedAvr"},
    ViewButton{C::FrequencyOddCount, 1, "rdoYLJiOu"},
    ViewButton{C::FrequencyBigCount, 1, "rdoYLDaXiao"},
    ViewButton{C::FrequencyPrimeCount, 1, "rdoYLZhiHe"},
    ViewButton{C::FrequencyAcValue, 1, "rdoYLAC"},
    ViewButton{C::FrequencyMaxSpan, 1, "rdoYLKuaDu"},
    ViewButton{C::FrequencyType012, 1, "rdoYLD012"},
    ViewButton{C::FrequencySmallMiddleLarge, 1, "rdoYLDDZX"},
    ViewButton{C::FrequencySerialCount, 1, "rdoYLLianHao"},
    ViewButton{C::FrequencySameUnits, 1, "rdoYLTongWei"},
    ViewButton{C::FrequencyRemainderSum3, 1, "rdoYLC3H"},
    ViewButton{C::FrequencyRemainderSum4, 1, "rdoYLC4H"},
    ViewButton{C::FrequencyRemainderSum5, 1, "rdoYLC5H"},
    ViewButton{C::FrequencyRemainderSum10, 1, "rdoYLWeiSum"},
    ViewButton{C::FrequencySumUnits, 2, "rdoYLHW"},
    ViewButton{C::FrequencyMaxNumber, 2, "rdoYLZDM"},
    ViewButton{C::FrequencyMinNumber, 2, "rdoYLZXM"},
    ViewButton{C::FrequencySecondDrum, 2, "frequencySecondDrumChoice"},
    ViewButton{C::Pairs, kPairsTab, "pairsChoice"},
    ViewButton{C::Triples, kPairsTab, "triplesChoice"},
    ViewButton{C::Companions, kPairsTab, "companionsChoice"},
    ViewButton{C::SecondDrumPairs, kPairsTab, "secondDrumPairsChoice"},
};

// The same ten views stand in kAdvancedTest in another order: AdvancedAcValue is fifth here and
// seventh there. A view added to or taken from one array has to be changed in the other too, or
// the toolbar button will not match the buttons on screen.
constexpr std::array kAdvancedButtons = {
    ViewButton{C::AdvancedNumbers, 0, "rdoADRed"},
    ViewButton{C::AdvancedOddCount, 0, "rdoADJOLei"},
    ViewButton{C::AdvancedBigCount, 0, "rdoADDXLei"},
    ViewButton{C::AdvancedPrimeCount, 0, "rdoADZHLei"},
    ViewButton{C::AdvancedAcValue, 0, "rdoADAC"},
    ViewButton{C::AdvancedMaxSpan, 0, "rdoADKuaDu"},
    ViewButton{C::AdvancedAverage, 0, "rdoADAvr"},
    ViewButton{C::AdvancedSumUnits, 0, "rdoADHW"},
    ViewButton{C::AdvancedNumberUnits, 0, "rdoADRedW"},
    ViewButton{C::AdvancedSecondDrum, 0, "advancedSecondDrumChoice"},
};

// The Advanced toolbar button's fixed order; the other families' buttons test their views by code.
constexpr std::array kAdvancedTest = {C::AdvancedNumbers,    C::AdvancedOddCount, C::AdvancedBigCount,
                                      C::AdvancedPrimeCount, C::AdvancedMaxSpan,  C::AdvancedAverage,
                                      C::AdvancedAcValue,    C::AdvancedSumUnits, C::AdvancedNumberUnits,
                                      C::AdvancedSecondDrum};

} // namespace

// The span points into arrays that live as long as the program, so it may be kept. It must not be
// used to change a row.
std::span<const ViewButton> viewButtonsOf(views::ViewFamily family)
{
    switch (family) {
    case views::ViewFamily::Trendline:
        return kTrendlineButtons;
    case views::ViewFamily::Statistical:
        return kStatisticalButtons;
    case views::ViewFamily::Base:
        return kBaseButtons;
    case views::ViewFamily::Frequency:
        return kFrequencyButtons;
    case views::ViewFamily::Advanced:
        break;
    }
    // Advanced leaves the switch by its break and is answered here, which also gives the function
    // a return on every path. Without a default label, a compiler that checks enum switches can
    // report a family that has no case.
    return kAdvancedButtons;
}

std::vector<views::ViewCode> toolbarTestOrder(views::ViewFamily family)
{
    // Sorting would lose the order of kAdvancedTest, so this family is answered before the table
    // is read.
    if (family == views::ViewFamily::Advanced)
        return {kAdvancedTest.begin(), kAdvancedTest.end()};
    std::vector<views::ViewCode> order;
    for (const ViewButton& button : viewButtonsOf(family))
        order.push_back(button.view);
    // The order comes from the values of ViewCode, not from the screen: moving a row within its
    // table leaves the result unchanged, while renumbering the enumerators changes it.
    std::sort(order.begin(), order.end());
    return order;
}

// Each answer is also the first row of its family's table, so the button checked at the start is
// the top one of the first tab.
views::ViewCode defaultViewOf(views::ViewFamily family)
{
    switch (family) {
    case views::ViewFamily::Trendline:
        return C::TrendlineNumbers;
    case views::ViewFamily::Statistical:
        return C::StatisticalNumbers;
    case views::ViewFamily::Base:
        return C::BaseAnalysis;
    case views::ViewFamily::Frequency:
        return C::FrequencyNumbers;
    case views::ViewFamily::Advanced:
        break;
    }
    return C::AdvancedNumbers;
}

} // namespace kw::app
