/*
 * Checks the English sentences made from test results and the number formatting behind them. The
 * statistics are filled in by hand, so each case sets just the values its sentence reads. Several
 * values lie at or just under 0.05, where rounding or a loose comparison would change what is
 * claimed.
 */
#include "core/statistics/chancesentences.h"
#include "core/statistics/figuretext.h"

#include <gtest/gtest.h>

namespace kw::statistics {
namespace {

NumberStatistics withEvenness(int draws, double chiSquare, double p)
{
    NumberStatistics statistics;
    statistics.draws = draws;
    statistics.evenness = {chiSquare, 48, p};
    return statistics;
}

TEST(ChanceSentencesTest, APIsWrittenWithTwoDigitsButNeverRoundedUpToTheLevel)
{
    // Two digits would turn 0.0496 into 0.05 and hide that it is below the level, so a third digit
    // is kept. 0.0031234 has no such trouble and becomes 0.0031. Under 0.0001 only the bound is
    // given.
    const std::pair<double, const char*> cases[] = {
        {0.7512, "p = 0.75"},     {1, "p = 1"},
        {0.05, "p = 0.05"},       {0.0496, "p = 0.0496"},
        {0.04951, "p = 0.0495"},  {0.0031234, "p = 0.0031"},
        {0.00012, "p = 0.00012"}, {0.00009, "p < 0.0001"},
        {0, "p < 0.0001"},
    };
    for (const auto& [p, text] : cases) {
        EXPECT_EQ(pClause(p), text) << p;
    }
}

TEST(ChanceSentencesTest, TheChiSquareInWords)
{
    EXPECT_EQ(
        evennessSentence(withEvenness(4256, 41.23, 0.7512)).english(),
        "Over 4,256 draws the counts are as even as chance makes them: chi-square 41.2 on 48 degrees of "
        "freedom, p = 0.75.");
    EXPECT_EQ(
        evennessSentence(withEvenness(1200, 70.41, 0.0198)).english(),
        "Over 1,200 draws the counts are less even than chance usually makes them: chi-square 70.4 on 48 "
        "degrees of freedom, p = 0.02.");
    // The space after draw is part of the comparison, so the plural would fail.
    EXPECT_EQ(evennessSentence(withEvenness(1, 48, 0.5)).english().substr(0, 12), "Over 1 draw ");
}

TEST(ChanceSentencesTest, HowManyNumbersLieBeyondChance)
{
    NumberStatistics statistics;
    statistics.numbers.resize(49);
    EXPECT_EQ(significantCountSentence(statistics).english(),
              "None of the 49 numbers has an adjusted p below 0.05.");
    statistics.numbers[3].pHolm = 0.001;
    // A value equal to the level is not counted, so the sentence below still says 1 and has.
    statistics.numbers[4].pHolm = kSignificanceLevel; // not below
    EXPECT_EQ(significantCountSentence(statistics).english(),
              "1 of the 49 numbers has an adjusted p below 0.05.");
    statistics.numbers[7].pHolm = 0.049;
    EXPECT_EQ(significantCountSentence(statistics).english(),
              "2 of the 49 numbers have an adjusted p below 0.05.");
}

TEST(FigureTextTest, DigitsAreGroupedInThreesBeforeTheDecimalPoint)
{
    // Only digits before the decimal point are grouped, and the sign is not one of them: -100 must
    // not gain a comma.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"4256", "4,256"},
        {"13983816", "13,983,816"},
        {"-1200.5", "-1,200.5"},
        {"123456.7890", "123,456.7890"},
        {"-100", "-100"},
        {"", ""},
    };
    for (const auto& [number, grouped] : cases) {
        EXPECT_EQ(groupedDigits(number), grouped) << number;
    }
    EXPECT_EQ(significantText(0.0151562, 3), "0.0152");
    EXPECT_EQ(significantText(7.15112e-08, 3), "7.15e-08");
    EXPECT_EQ(significantText(0.0388403), "0.0388403");
}

} // namespace
} // namespace kw::statistics
