#include "core/model/failure.h"
#include "core/views/viewcodes.h"

#include <gtest/gtest.h>
#include <set>

using namespace kw::views;
using kw::Failure;
using kw::GameShape;

TEST(ViewCodes, EveryNumberFrom0To71NamesAViewExceptTheGapsAndThePairTablesFollow)
{
    const std::set<int> gaps = {2, 38, 39, 40, 44, 51};
    for (int number = -1; number <= 110; ++number) {
        const bool names =
            (number >= 0 && number <= 71 && gaps.count(number) == 0) || (number >= 101 && number <= 106);
        const std::optional<ViewCode> view = viewCodeOf(number);
        ASSERT_EQ(view.has_value(), names) << number;
        if (view) {
            EXPECT_EQ(numberOf(*view), number);
        }
    }
    EXPECT_EQ(allViewCodes().size(), 72u - gaps.size() + 6u);
}

TEST(ViewCodes, EachBlockOfNumbersIsOneFamily)
{
    const auto familyOfNumber = [](int number) { return familyOf(*viewCodeOf(number)); };
    const std::pair<int, ViewFamily> lastOfBlocks[] = {
        {21, ViewFamily::Trendline}, {29, ViewFamily::Statistical}, {42, ViewFamily::Base},
        {62, ViewFamily::Frequency}, {71, ViewFamily::Advanced},    {105, ViewFamily::Frequency},
        {106, ViewFamily::Advanced}};
    int first = 0;
    for (const auto& [last, family] : lastOfBlocks) {
        for (int number = first; number <= last; ++number) {
            if (viewCodeOf(number)) {
                EXPECT_EQ(familyOfNumber(number), family) << number;
            }
        }
        first = last + 1;
    }
    EXPECT_TRUE(isPairView(ViewCode::Companions));
    EXPECT_FALSE(isPairView(ViewCode::FrequencyNumbers));
}

TEST(ViewCodes, ViewsHaveTheNamesTheirButtonsAndPrintedTitlesShow)
{
    EXPECT_EQ(viewName(ViewCode::BaseAnalysis), "Base Analysis");
    EXPECT_EQ(viewName(ViewCode::TrendlineMaxAdjacentSpan), "Max. Adjacent  Span");
    EXPECT_EQ(viewName(ViewCode::StatisticalMaxSpan), "Max Span");
    EXPECT_EQ(viewName(ViewCode::AdvancedNumberUnits), "Num Units");
    EXPECT_EQ(viewName(ViewCode::Triples), "Triples");
    for (const ViewCode view : allViewCodes()) {
        EXPECT_FALSE(viewName(view).empty()) << numberOf(view);
    }
}

TEST(ViewCodes, TheSecondDrumsViewsAreThoseOfTheGamesThatDrawOne)
{
    const GameShape sixOf49{6, 49};
    const GameShape powerball{5, 69, 0, 1, 26};
    const GameShape euroMillions{5, 50, 0, 2, 12};
    for (const ViewCode view : allViewCodes()) {
        const bool second = view == ViewCode::FrequencySecondDrum || view == ViewCode::AdvancedSecondDrum;
        EXPECT_EQ(hasView(sixOf49, view), !second && view != ViewCode::SecondDrumPairs) << numberOf(view);
        EXPECT_EQ(hasView(powerball, view), view != ViewCode::SecondDrumPairs) << numberOf(view);
        EXPECT_TRUE(hasView(euroMillions, view)) << numberOf(view);
    }
    EXPECT_TRUE(isPairView(ViewCode::SecondDrumPairs));
    EXPECT_EQ(familyOf(ViewCode::AdvancedSecondDrum), ViewFamily::Advanced);
    try {
        requireView(powerball, ViewCode::SecondDrumPairs);
        FAIL() << "a second drum of one number has no pairs";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(),
                  "This game draws a single number from its second drum, so it has no pairs of them.");
    }
    EXPECT_THROW(requireView(sixOf49, ViewCode::FrequencySecondDrum), Failure);
}
