// Walks every six-number set of a pool once and checks the filter engine's single-metric functions and
// the combination count tables against the full metrics record of each set.

#include "core/metrics/counttables.h"
#include "core/metrics/drawmetrics.h"
#include "core/metrics/fastmetrics.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace kw::metrics {
namespace {

template <class Visit> void forEachCombination(int ballCount, Visit visit)
{
    Combination c{};
    for (c[0] = 1; c[0] <= ballCount - 5; ++c[0]) {
        for (c[1] = c[0] + 1; c[1] <= ballCount - 4; ++c[1]) {
            for (c[2] = c[1] + 1; c[2] <= ballCount - 3; ++c[2]) {
                for (c[3] = c[2] + 1; c[3] <= ballCount - 2; ++c[3]) {
                    for (c[4] = c[3] + 1; c[4] <= ballCount - 1; ++c[4]) {
                        for (c[5] = c[4] + 1; c[5] <= ballCount; ++c[5]) {
                            visit(c);
                        }
                    }
                }
            }
        }
    }
}

std::string describe(const Combination& c)
{
    std::string text;
    for (int n : c) {
        text += std::to_string(n) + ' ';
    }
    return text;
}

// The first field in which the fast functions differ from the full record; empty when none does.
std::string fastPathMismatch(const MetricsContext& context, const Combination& c, const DrawMetrics& m)
{
    namespace f = fast;
    const f::Probe p = f::probe(context, c);
    struct Field {
        const char* name;
        int fast;
        int full;
    };
    const Field fields[] = {
        {"maxNumber", f::maxNumber(p), m.rank[5]},
        {"minNumber", f::minNumber(p), m.rank[0]},
        {"oddCount", f::oddCount(p), m.oddCount},
        {"bigCount", f::bigCount(p), m.bigCount},
        {"primeCount", f::primeCount(p), m.primeCount},
        {"sum", f::sum(p), m.sum},
        {"sumUnits", f::sumUnits(p), m.sumUnits},
        {"remainderSum10", f::remainderSum10(p), m.remainderSum10},
        {"maxSpan", f::maxSpan(p), m.maxSpan},
        {"type0Count", f::type0Count(p), m.type0Count},
        {"type1Count", f::type1Count(p), m.type1Count},
        {"type2Count", f::type2Count(p), m.type2Count},
        {"largeBandCount", f::largeBandCount(p), m.largeBandCount},
        {"middleBandCount", f::middleBandCount(p), m.middleBandCount},
        {"smallBandCount", f::smallBandCount(p), m.smallBandCount},
        {"remainderSum3", f::remainderSum3(p), m.remainderSum3},
        {"remainderSum4", f::remainderSum4(p), m.remainderSum4},
        {"remainderSum5", f::remainderSum5(p), m.remainderSum5},
        {"remainderSum6", f::remainderSum6(p), m.remainderSum6},
        {"average", f::average(p), m.average},
        {"acValue", f::acValue(p), m.acValue},
        {"serialCount", f::serialCount(p), m.serialCount},
        {"serialGroupCount", f::serialGroupCount(p), m.serialGroupCount},
        {"sameUnitsCount", f::sameUnitsCount(p), m.sameUnitsCount},
        {"sameUnitsGroupCount", f::sameUnitsGroupCount(p), m.sameUnitsGroupCount},
        {"maxAdjacentSpan", f::maxAdjacentSpan(p), m.maxAdjacentSpan},
        {"minAdjacentSpan", f::minAdjacentSpan(p), m.minAdjacentSpan},
        {"adjacentSpanCount", f::adjacentSpanCount(p), m.adjacentSpanCount},
        {"numberUnits", static_cast<int>(f::numberUnits(context, p)), m.numberUnits},
    };
    for (const Field& field : fields) {
        if (field.fast != field.full) {
            return describe(c) + field.name + ": fast " + std::to_string(field.fast) + ", full " +
                   std::to_string(field.full);
        }
    }
    return {};
}

int tabledValue(CountMetric metric, const DrawMetrics& m)
{
    switch (metric) {
    case CountMetric::OddCount:
        return m.oddCount;
    case CountMetric::BigCount:
        return m.bigCount;
    case CountMetric::PrimeCount:
        return m.primeCount;
    case CountMetric::MaxSpan:
        return m.maxSpan;
    case CountMetric::Type012:
        return patternIndex(m.type0Count, m.type1Count);
    case CountMetric::SmallMiddleLarge:
        return patternIndex(m.smallBandCount, m.middleBandCount);
    case CountMetric::AcValue:
        return m.acValue;
    case CountMetric::SerialCount:
        return m.serialCount;
    case CountMetric::SameUnitsCount:
        return m.sameUnitsCount;
    case CountMetric::RemainderSum3:
        return m.remainderSum3;
    case CountMetric::RemainderSum4:
        return m.remainderSum4;
    case CountMetric::RemainderSum5:
        return m.remainderSum5;
    case CountMetric::RemainderSum6:
        return m.remainderSum6;
    case CountMetric::RemainderSum10:
        return m.remainderSum10;
    case CountMetric::Average:
        return m.average;
    case CountMetric::SumUnits:
        return m.sumUnits;
    case CountMetric::MaxNumber:
        return m.rank[5];
    }
    return -1;
}

class EveryCombination : public testing::TestWithParam<int> {};

TEST_P(EveryCombination, FastPathAndCountTablesMatchTheFullMetrics)
{
    const int ballCount = GetParam();
    const Boundaries bounds = boundariesFor(ballCount);
    const MetricsContext context(ballCount);
    std::vector<std::vector<std::int64_t>> tally(kCountMetrics.size(), std::vector<std::int64_t>(61));
    std::string firstMismatch;
    forEachCombination(ballCount, [&](const Combination& c) {
        const DrawMetrics m = computeMetrics(c, bounds);
        if (firstMismatch.empty()) {
            firstMismatch = fastPathMismatch(context, c, m);
        }
        for (std::size_t k = 0; k < kCountMetrics.size(); ++k) {
            ++tally[k][tabledValue(kCountMetrics[k], m)];
        }
    });
    EXPECT_EQ(firstMismatch, "");

    for (std::size_t k = 0; k < kCountMetrics.size(); ++k) {
        const CountMetric metric = kCountMetrics[k];
        const ValueRange range = valueRange(metric);
        for (int value = 0; value <= 60; ++value) {
            const bool inRange = value >= range.first && value <= range.last;
            EXPECT_EQ(inRange ? count(metric, ballCount, value) : 0, tally[k][value])
                << metricIdentifier(metric) << " = " << value;
        }
    }
}

// Small pools reach the corner cases of the counting (bands and classes smaller than six); with 27 and
// 35 every band rule (N mod 3 = 0, 1, 2) also meets a pool of a real game's size.
INSTANTIATE_TEST_SUITE_P(Metrics, EveryCombination, testing::Values(6, 7, 8, 13, 20, 27, 35),
                         [](const testing::TestParamInfo<int>& param) {
                             return "N" + std::to_string(param.param);
                         });

TEST(FastMetrics, MatchTheFullMetricsAtTheExtremesOfTheLargestGame)
{
    const int ballCount = kMaxBallCount;
    const Boundaries bounds = boundariesFor(ballCount);
    const MetricsContext context(ballCount);
    // The largest sum and each remainder sum at its largest value fill their packed fields completely.
    std::vector<Combination> sets = {
        {55, 56, 57, 58, 59, 60}, {1, 2, 3, 4, 5, 6},     {9, 19, 29, 39, 49, 59}, {5, 11, 17, 23, 29, 35},
        {4, 9, 14, 19, 24, 29},   {3, 7, 11, 15, 19, 23}, {2, 5, 8, 11, 14, 17},   {1, 12, 23, 34, 45, 60}};
    std::mt19937 random(20240601);
    for (int k = 0; k < 200000; ++k) {
        std::set<int> drawn;
        while (drawn.size() < 6) {
            drawn.insert(std::uniform_int_distribution<int>(1, ballCount)(random));
        }
        Combination c{};
        std::copy(drawn.begin(), drawn.end(), c.begin());
        sets.push_back(c);
    }
    for (const Combination& c : sets) {
        ASSERT_EQ(fastPathMismatch(context, c, computeMetrics(c, bounds)), "");
    }
}

} // namespace
} // namespace kw::metrics
