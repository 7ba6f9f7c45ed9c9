#include "core/metrics/acspantable.h"
#include "core/metrics/binomial.h"
#include "core/metrics/counttables.h"
#include "core/metrics/drawmetrics.h"

#include <array>
#include <bit>
#include <gtest/gtest.h>
#include <vector>

namespace kw::metrics {
namespace {

std::vector<std::int64_t> tableRow(CountMetric metric, int ballCount)
{
    std::vector<std::int64_t> row;
    const ValueRange range = valueRange(metric);
    for (int value = range.first; value <= range.last; ++value) {
        row.push_back(count(metric, ballCount, value));
    }
    return row;
}

TEST(CountTables, EveryRowAddsUpToAllCombinations)
{
    for (int n = kMinBallCount; n <= kMaxBallCount; ++n) {
        for (CountMetric metric : kCountMetrics) {
            std::int64_t sum = 0;
            for (std::int64_t c : tableRow(metric, n)) {
                ASSERT_GE(c, 0);
                sum += c;
            }
            EXPECT_EQ(sum, total(n)) << metricIdentifier(metric) << " N = " << n;
        }
    }
}

TEST(CountTables, TotalsAreTheBinomialsAndZeroOutsideTheGames)
{
    EXPECT_EQ(total(35), 1623160);
    EXPECT_EQ(total(49), 13983816);
    EXPECT_EQ(total(50), 15890700);
    EXPECT_EQ(total(60), 50063860);
    EXPECT_EQ(total(6), 1);
    EXPECT_EQ(total(5), 0);
    EXPECT_EQ(total(61), 55525372);
    EXPECT_EQ(total(90), 622614630);
    EXPECT_EQ(total(91), 0);
    EXPECT_EQ(count(CountMetric::OddCount, 91, 3), 0);
}

TEST(CountTables, AcRowsOfTwoGames)
{
    EXPECT_EQ(tableRow(CountMetric::AcValue, 35),
              (std::vector<std::int64_t>{105, 495, 3691, 11717, 40876, 87448, 247566, 310328, 513106, 254082,
                                         153746}));
    EXPECT_EQ(tableRow(CountMetric::AcValue, 49),
              (std::vector<std::int64_t>{216, 1027, 10147, 34495, 141271, 335878, 1219724, 1749352, 4542028,
                                         2871100, 3078578}));
}

TEST(CountTables, ClosedFormRows)
{
    for (int v = 0; v <= 6; ++v) {
        EXPECT_EQ(count(CountMetric::OddCount, 50, v), binomial(25, v) * binomial(25, 6 - v)) << v;
        EXPECT_EQ(count(CountMetric::BigCount, 49, v), count(CountMetric::OddCount, 49, v)) << v;
    }
    EXPECT_EQ(count(CountMetric::OddCount, 49, 3), 4655200);
    // 1..49 holds 16 listed primes, 1 included.
    EXPECT_EQ(count(CountMetric::PrimeCount, 49, 2), binomial(16, 2) * binomial(33, 4));
    EXPECT_EQ(count(CountMetric::MaxSpan, 49, 48), 1 * binomial(47, 4));
    EXPECT_EQ(count(CountMetric::MaxSpan, 49, 49), 0);
    EXPECT_EQ(count(CountMetric::Type012, 49, patternIndex(2, 2)),
              binomial(16, 2) * binomial(17, 2) * binomial(16, 2));
    EXPECT_EQ(count(CountMetric::SmallMiddleLarge, 50, patternIndex(1, 2)),
              binomial(17, 1) * binomial(16, 2) * binomial(17, 3));
    EXPECT_EQ(count(CountMetric::MaxNumber, 60, 60), binomial(59, 5));
    EXPECT_EQ(count(CountMetric::MaxNumber, 49, 49), binomial(48, 5));
}

TEST(CountTables, ValuesThatNoSetHasCountZero)
{
    EXPECT_EQ(count(CountMetric::SerialCount, 49, 1), 0);
    for (int n = 35; n <= 60; ++n) {
        EXPECT_EQ(count(CountMetric::SameUnitsCount, n, 1), 0) << n;
    }
    EXPECT_EQ(count(CountMetric::Average, 49, 48), 0); // the largest average of 1..49 is 47
    EXPECT_GT(count(CountMetric::Average, 49, 47), 0);
    // The value lists offer what a count above 0 allows: 2..53 for N = 49, 3..51 for N = 35.
    EXPECT_EQ(count(CountMetric::RemainderSum10, 49, 1), 0);
    EXPECT_GT(count(CountMetric::RemainderSum10, 49, 2), 0);
    EXPECT_GT(count(CountMetric::RemainderSum10, 49, 53), 0);
    EXPECT_EQ(count(CountMetric::RemainderSum10, 49, 54), 0);
    EXPECT_EQ(count(CountMetric::RemainderSum10, 35, 2), 0);
    EXPECT_GT(count(CountMetric::RemainderSum10, 35, 3), 0);
    EXPECT_GT(count(CountMetric::RemainderSum10, 35, 51), 0);
    EXPECT_EQ(count(CountMetric::RemainderSum10, 35, 52), 0);
    EXPECT_GT(count(CountMetric::RemainderSum10, 60, 54), 0);
    // A value outside the table's range is no error, just an empty entry.
    EXPECT_EQ(count(CountMetric::AcValue, 49, 11), 0);
    EXPECT_EQ(count(CountMetric::AcValue, 49, -1), 0);
}

TEST(CountTables, ExpectedValuesAreSharesOfAllCombinations)
{
    EXPECT_NEAR(expectedCount(CountMetric::OddCount, 49, 3, 100), 33.28991f, 0.00001f);
    EXPECT_FLOAT_EQ(expectedShare(CountMetric::OddCount, 49, 3),
                    expectedCount(CountMetric::OddCount, 49, 3, 100));
    EXPECT_FLOAT_EQ(expectedCount(CountMetric::OddCount, 49, 3, 0), 0.0f);
    EXPECT_FLOAT_EQ(expectedCount(CountMetric::OddCount, 91, 3, 100), 0.0f);
    EXPECT_FLOAT_EQ(expectedShare(CountMetric::OddCount, 5, 3), 0.0f);
}

// Walk all span vectors again, every one of them (the table walks half and counts each reverse), building
// the difference set of each one incrementally (the distances from the newest number, shifted by the
// next span).
TEST(AcSpanTable, MatchesAWalkOverAllSpanVectors)
{
    struct Case {
        int mainCount;
        int largestSpan; // below 64, so that a word holds the differences
    };
    for (const Case c : {Case{5, 63}, Case{6, 59}, Case{7, 40}}) {
        std::array<std::array<std::int64_t, kMaxAcValue + 1>, 64> walked{};
        const auto walk = [&](auto& self, int placed, int span, std::uint64_t fromNewest,
                              std::uint64_t differences) -> void {
            if (placed == c.mainCount) {
                ++walked[span][std::popcount(differences) - (c.mainCount - 1)];
                return;
            }
            for (int d = 1; span + d + (c.mainCount - 1 - placed) <= c.largestSpan; ++d) {
                const std::uint64_t shifted = fromNewest << d;
                self(self, placed + 1, span + d, shifted | 1, differences | shifted);
            }
        };
        walk(walk, 1, 0, 1, 0);
        const AcSpanTable table(c.mainCount, c.largestSpan);
        for (int span = 0; span <= c.largestSpan; ++span) {
            for (int ac = 0; ac <= kMaxAcValue; ++ac) {
                ASSERT_EQ(table.vectors(span, ac), walked[span][ac])
                    << c.mainCount << " numbers, span " << span << ", AC " << ac;
            }
        }
    }
}

} // namespace
} // namespace kw::metrics
