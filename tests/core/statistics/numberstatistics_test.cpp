/*
 * Checks the counting of main numbers in draws, and the tests made from such counts as they are
 * written to CSV. The first case compares the whole text, so it also fixes the column order, the
 * digits of each figure and the empty line between the two tables.
 */
#include "core/statistics/numberstatistics.h"

#include <array>
#include <gtest/gtest.h>

namespace kw::statistics {
namespace {

TEST(NumberStatisticsTest, EveryNumberWithItsTestsThenTheChiSquareOfAll)
{
    // Five draws of two numbers from ten: each number is expected once, with z = (count - 1) / sqrt(0.8).
    // Number 1's three: P(X >= 3) = 0.05792 (nothing as unlikely below 1); Holm multiplies it by 10.
    const std::array counts{3, 0, 1, 1, 2, 0, 1, 1, 0, 1};
    // The last line can be checked by hand: the squared deviations 4 + 1 + 1 + 1 + 1 = 8 over the
    // expected 1, times (10 - 1) / (10 - 2), give 9 on 9 degrees of freedom.
    EXPECT_EQ(statisticsCsv(numberStatistics(counts, 5, 2)), "number,count,expected,z,p,p_holm\n"
                                                             "1,3,1.0000,2.2361,0.05792,0.5792\n"
                                                             "2,0,1.0000,-1.1180,0.5904,1\n"
                                                             "3,1,1.0000,0.0000,1,1\n"
                                                             "4,1,1.0000,0.0000,1,1\n"
                                                             "5,2,1.0000,1.1180,0.26272,1\n"
                                                             "6,0,1.0000,-1.1180,0.5904,1\n"
                                                             "7,1,1.0000,0.0000,1,1\n"
                                                             "8,1,1.0000,0.0000,1,1\n"
                                                             "9,0,1.0000,-1.1180,0.5904,1\n"
                                                             "10,1,1.0000,0.0000,1,1\n"
                                                             "\n"
                                                             "chi2,df,p\n"
                                                             "9.0000,9,0.437274\n");
}

TEST(NumberStatisticsTest, TheMainNumbersOfTheDrawsAreCountedBonusNumbersNot)
{
    const DrawList draws{{"2024-01-03", {1, 2, 3, 4, 5, 6}, {7, 8}},
                         {"2024-01-06", {2, 4, 6, 8, 10, 12}, {1}}};
    const std::vector<int> counts = mainNumberCounts(draws, 12);
    // Index 0 stands for number 1. Number 7 is only a bonus number and stays at 0; 8 and 1 are
    // each a main number once and a bonus number once, and count 1.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 2, 1, 2, 0, 1, 0, 1, 0, 1}));
}

} // namespace
} // namespace kw::statistics
