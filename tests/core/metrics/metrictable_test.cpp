// The table of metrics against what it describes: the count tables, the fast functions and every set
// of the smaller games, and the filter rows and frequency views that read it.

#include "core/metrics/counttables.h"
#include "core/metrics/fastmetrics.h"
#include "core/metrics/metrictable.h"
#include "core/views/frequency/frequencymetric.h"
#include "core/views/frequency/frequencyview.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>

namespace kw::metrics {
namespace {

std::string where(const MetricInfo& metric, int ballCount)
{
    return std::string(metric.name) + " N = " + std::to_string(ballCount);
}

TEST(MetricTable, EntriesAreWholeAndNamedOnce)
{
    std::set<std::string_view> names;
    for (const MetricInfo& metric : metricTable()) {
        EXPECT_TRUE(names.insert(metric.name).second) << metric.name;
        ASSERT_NE(metric.range, nullptr) << metric.name;
        // The value-list rows' metrics come first and only they have a value-list label.
        EXPECT_EQ(!metric.valueLabel.empty(), static_cast<int>(metric.metric) < kFilterMetricCount)
            << metric.name;
        EXPECT_EQ(metric.valueOf == nullptr, metric.metric == Metric::Numbers) << metric.name;
        const FrequencyFacts& frequency = metric.frequency;
        if (frequency.text == ValueText::Split) {
            EXPECT_EQ(frequency.letters.size(), 2u) << metric.name;
        }
        if (frequency.text == ValueText::Pattern) {
            EXPECT_TRUE(frequency.letters.empty() || frequency.letters.size() == 3) << metric.name;
        }
    }
    for (const CountMetric counts : kCountMetrics) {
        EXPECT_EQ(metricOfCounts(counts).counts, counts) << metricIdentifier(counts);
    }
}

TEST(MetricTable, RangesHoldEveryValueTheCountTablesHave)
{
    for (const MetricInfo& metric : metricTable()) {
        for (int n = kMinBallCount; n <= kMaxBallCount; ++n) {
            const ValueRange range = metric.range(n);
            ASSERT_LE(range.first, range.last) << where(metric, n);
            if (metric.reads == ProbePart::Record && metric.valueOf != nullptr) {
                // The engine looks such a value up in a table of 64 entries.
                EXPECT_GE(range.first, 0) << where(metric, n);
                EXPECT_LT(range.last, 64) << where(metric, n);
            }
            if (!metric.counts) {
                continue;
            }
            const ValueRange layout = valueRange(*metric.counts);
            EXPECT_GE(range.first, layout.first) << where(metric, n);
            EXPECT_LE(range.last, layout.last) << where(metric, n);
            const std::vector<int>& listed = CountTables::of(n).values(*metric.counts);
            ASSERT_FALSE(listed.empty()) << where(metric, n);
            EXPECT_EQ(listed.front(), layout.first) << where(metric, n);
            EXPECT_EQ(listed.back(), layout.last) << where(metric, n);
            EXPECT_EQ(static_cast<int>(listed.size()), layout.last - layout.first + 1) << where(metric, n);
            std::int64_t inRange = 0;
            for (int value = range.first; value <= range.last; ++value) {
                const std::int64_t sets = count(*metric.counts, n, value);
                inRange += sets;
                EXPECT_TRUE(!metric.isDisabled(n, value) || sets == 0)
                    << where(metric, n) << " v = " << value;
            }
            EXPECT_EQ(inRange, total(n)) << where(metric, n);
        }
    }
}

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

TEST(MetricTable, RangesHoldEveryValueOfTheSmallGames)
{
    // Up to 16 numbers every set can be walked quickly.
    for (int n = kMinBallCount; n <= 16; ++n) {
        const MetricsContext context(n);
        bool outside = false;
        forEachCombination(n, [&](const Combination& c) {
            const fast::Probe p = fast::probe(context, c);
            for (const MetricInfo& metric : metricTable()) {
                if (metric.valueOf == nullptr || outside) {
                    continue;
                }
                const int value = metric.valueOf(p);
                const ValueRange range = metric.range(n);
                outside = value < range.first || value > range.last || metric.isDisabled(n, value);
                EXPECT_FALSE(outside) << where(metric, n) << " v = " << value;
            }
        });
    }
}

/// Calls visit(c) for `sets` random sets of six numbers of 1..N, the same on every run.
template <class Visit> void forRandomSixes(int ballCount, int sets, unsigned seed, Visit visit)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> number(1, ballCount);
    for (int i = 0; i < sets; ++i) {
        std::set<int> drawn;
        while (drawn.size() < 6) {
            drawn.insert(number(random));
        }
        Combination c{};
        std::copy(drawn.begin(), drawn.end(), c.begin());
        visit(c);
    }
}

TEST(MetricTable, FastFunctionsReadOnlyThePartTheEngineTabulates)
{
    for (const int n : {20, 35, 49, 60}) {
        const MetricsContext context(n);
        forRandomSixes(n, 2000, 7, [&](const Combination& c) {
            const fast::Probe p = fast::probe(context, c);
            for (const MetricInfo& metric : metricTable()) {
                if (metric.reads == ProbePart::Lane) {
                    const auto laneValue = static_cast<std::uint64_t>(fast::lane(p, metric.lane));
                    ASSERT_EQ(metric.valueOf(fast::probeOfLane(metric.lane, laneValue)), metric.valueOf(p))
                        << where(metric, n);
                }
                if (metric.reads == ProbePart::Ends) {
                    ASSERT_EQ(metric.valueOf(fast::probeOfEnds(c[0], c[5])), metric.valueOf(p))
                        << where(metric, n);
                }
            }
        });
    }
}

TEST(MetricTable, TheValueOfKNumbersIsTheFastValueOfSix)
{
    for (const int n : {20, 49, 60}) {
        const MetricsContext context(n);
        const Boundaries bounds = boundariesFor(n);
        forRandomSixes(n, 1000, 11, [&](const Combination& c) {
            const fast::Probe p = fast::probe(context, c);
            const DrawMetrics m = computeMetrics(c, bounds);
            for (const MetricInfo& metric : metricTable()) {
                ASSERT_EQ(metric.valueFrom == nullptr, metric.valueOf == nullptr) << metric.name;
                if (metric.valueOf != nullptr) {
                    ASSERT_EQ(metric.valueFrom(m), metric.valueOf(p)) << where(metric, n);
                }
            }
        });
    }
}

TEST(MetricTable, ShownRangesEndAtValuesTheGameCanHave)
{
    for (const Pick pick : {Pick(5, 20), Pick(7, 16), Pick(5, 69), Pick(7, 50), Pick(6, 90)}) {
        for (const MetricInfo& metric : metricTable()) {
            const ValueRange shown = metric.shownRange(pick);
            const ValueRange range = metric.range(pick);
            const std::string at = std::string(metric.name) + " " + std::to_string(pick.count) + " of " +
                                   std::to_string(pick.ballCount);
            ASSERT_LE(shown.first, shown.last) << at;
            if (!metric.counts) {
                EXPECT_EQ(shown.first, range.first) << at;
                EXPECT_EQ(shown.last, range.last) << at;
                continue;
            }
            EXPECT_GT(count(*metric.counts, pick, shown.first), 0) << at;
            EXPECT_GT(count(*metric.counts, pick, shown.last), 0) << at;
            std::int64_t inShown = 0;
            for (int value = shown.first; value <= shown.last; ++value) {
                inShown += count(*metric.counts, pick, value);
            }
            EXPECT_EQ(inShown, total(pick)) << at;
        }
    }
    // Six numbers of up to 60 show the ranges they always have, values that cannot occur included.
    for (const MetricInfo& metric : metricTable()) {
        EXPECT_EQ(metric.shownRange(6).first, metric.range(6).first) << metric.name;
        EXPECT_EQ(metric.shownRange(60).last, metric.range(60).last) << metric.name;
    }
}

TEST(MetricTable, EveryFrequencyViewOfTheMainNumbersShowsAMetricOfTheTable)
{
    for (const views::ViewCode code : views::allViewCodes()) {
        const std::optional<views::FrequencyMetric> metric = views::frequencyMetricFor(code, {6, 49});
        EXPECT_EQ(metric.has_value(),
                  views::familyOf(code) == views::ViewFamily::Frequency && !views::isPairView(code))
            << views::numberOf(code);
        if (metric) {
            EXPECT_FALSE(metric->heading().empty()) << views::numberOf(code);
            // The second drum's numbers are a table of their own, of no metric.
            EXPECT_EQ(metric->metric == nullptr, code == views::ViewCode::FrequencySecondDrum)
                << views::numberOf(code);
        }
    }
}

} // namespace
} // namespace kw::metrics
