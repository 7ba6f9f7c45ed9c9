#include "core/statistics/binomialtest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace kw::statistics {
namespace {

/// The test as defined, summed term by term: P(X = i) from log-gamma in long double, every term at
/// most P(X = count) x (1 + 1e-7) added.
double directSum(int count, int trials, long double chance)
{
    std::vector<long double> terms;
    for (int i = 0; i <= trials; ++i) {
        terms.push_back(std::exp(std::lgamma(trials + 1.0L) - std::lgamma(i + 1.0L) -
                                 std::lgamma(trials - i + 1.0L) + i * std::log(chance) +
                                 (trials - i) * std::log1p(-chance)));
    }
    const long double limit = terms[static_cast<std::size_t>(count)] * (1 + 1e-7L);
    long double sum = 0;
    for (const long double term : terms) {
        sum += term <= limit ? term : 0;
    }
    return static_cast<double>(std::min(sum, 1.0L));
}

TEST(BinomialTestTest, TenFairCoinsAddUpAsTheCoefficientsOfTheRowOfPascal)
{
    struct Case {
        int count;
        double p; // the coefficients C(10, i) of the terms added, over 2^10
    };
    const Case cases[] = {
        {0, (1 + 1) / 1024.0},
        {10, (1 + 1) / 1024.0},
        {2, (1 + 10 + 45 + 45 + 10 + 1) / 1024.0},
        {7, (1 + 10 + 45 + 120 + 120 + 45 + 10 + 1) / 1024.0},
        {4, (1024 - 252) / 1024.0}, // all but the middle term
        {5, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(binomialTestP(c.count, 10, 0.5), c.p, 1e-15) << c.count;
    }
}

TEST(BinomialTestTest, TenDrawsOfAnUnevenChanceAddTheTailsOnBothSides)
{
    // 0.3: P(X = 0) = 0.7^10 = 0.0282; on the other side P(X = 6) = 0.0368 is larger and P(X = 7) = 0.0090
    // smaller, so the test of 0 adds 0 and 7..10.
    EXPECT_NEAR(binomialTestP(0, 10, 0.3), 0.0388396033, 1e-10);
    for (int count = 0; count <= 10; ++count) {
        EXPECT_NEAR(binomialTestP(count, 10, 0.3), directSum(count, 10, 0.3L), 1e-14) << count;
    }
}

TEST(BinomialTestTest, ThousandsOfDrawsKeepSmallValuesToSixDigits)
{
    // 4,256 draws of Lotto 6/49: a number is expected 521.1 times.
    const long double chance = 6.0L / 49;
    for (const int count : {521, 522, 500, 470, 580, 420, 640, 380, 700}) {
        const double expected = directSum(count, 4256, chance);
        EXPECT_NEAR(binomialTestP(count, 4256, 6.0 / 49), expected, expected * 1e-9) << count;
    }
    EXPECT_LT(binomialTestP(700, 4256, 6.0 / 49), 1e-12);
}

TEST(BinomialTestTest, OneTrial)
{
    EXPECT_DOUBLE_EQ(binomialTestP(1, 1, 0.25), 0.25);
    EXPECT_DOUBLE_EQ(binomialTestP(0, 1, 0.25), 1);
}

} // namespace
} // namespace kw::statistics
