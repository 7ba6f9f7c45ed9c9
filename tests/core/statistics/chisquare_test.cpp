#include "core/statistics/chisquare.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace kw::statistics {
namespace {

TEST(ChiSquareTest, ThreeDrawsOfTwoFromFour)
{
    // Draws 1-2, 1-3, 1-4: counts 3, 1, 1, 1 against 1.5 each; the plain sum (2.25 + 3 x 0.25) / 1.5 = 2
    // times (4 - 1) / (4 - 2) is 3, on 3 degrees of freedom.
    const std::array counts{3, 1, 1, 1};
    const ChiSquare result = countsChiSquare(counts, 3, 2);
    EXPECT_DOUBLE_EQ(result.statistic, 3);
    EXPECT_EQ(result.degreesOfFreedom, 3);
    EXPECT_NEAR(result.p, 0.39162517627108896, 1e-15); // the upper tail of chi-square(3) at 3
}

TEST(ChiSquareTest, TheCorrectionMakesTheMeanOverEveryHistoryTheDegreesOfFreedom)
{
    // Every history of two draws of 2 numbers from 5, equally likely: the corrected statistic averages
    // exactly n - 1 = 4, where the plain sum averages n - k = 3.
    std::vector<std::array<int, 2>> draws;
    for (int a = 1; a <= 5; ++a) {
        for (int b = a + 1; b <= 5; ++b) {
            draws.push_back({a, b});
        }
    }
    double sum = 0;
    for (const auto& first : draws) {
        for (const auto& second : draws) {
            std::array<int, 5> counts{};
            for (const int n : {first[0], first[1], second[0], second[1]}) {
                ++counts[static_cast<std::size_t>(n) - 1];
            }
            sum += countsChiSquare(counts, 2, 2).statistic;
        }
    }
    EXPECT_NEAR(sum / static_cast<double>(draws.size() * draws.size()), 4, 1e-12);
}

TEST(ChiSquareTest, EvenCountsAreAsEvenAsCanBe)
{
    const std::array counts{12, 12, 12, 12, 12, 12, 12, 12, 12, 12};
    const ChiSquare result = countsChiSquare(counts, 20, 6);
    EXPECT_DOUBLE_EQ(result.statistic, 0);
    EXPECT_DOUBLE_EQ(result.p, 1);
}

} // namespace
} // namespace kw::statistics
