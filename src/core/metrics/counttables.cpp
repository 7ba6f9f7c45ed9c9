/*
 * Turns a pick of k numbers out of 1..N into one vector of subset counts per metric, indexed by
 * value. countsOf chooses the counting method, and the CountTables constructor runs it for each
 * metric and derives the list of values to show. CountTables::of builds a pick's tables on first
 * request and keeps them in a static array, the only state callers share. The free lookups at the
 * end answer 0 for an unplayable pick, where the class itself throws.
 */
#include "core/metrics/counttables.h"

#include "core/metrics/acspantable.h"
#include "core/metrics/binomial.h"
#include "core/metrics/drawmetrics.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace kw::metrics {

namespace {

using Counts = std::vector<std::int64_t>; // by value from 0

std::size_t at(int value)
{
    return static_cast<std::size_t>(value);
}

// countFor is asked about each value from 0 up, so it has to return 0 for values that no subset
// can have instead of assuming a valid one.
template <class CountFor> Counts tabulate(int largestValue, CountFor countFor)
{
    Counts counts(at(largestValue) + 1);
    for (int value = 0; value <= largestValue; ++value) {
        counts[at(value)] = countFor(value);
    }
    return counts;
}

// k-subsets of 1..N counted by the total of a per-number value (the number itself, its remainder ...):
// the numbers are taken in one at a time, and with each the ways to reach each total with one number
// more.
template <class ValueOf> Counts subsetsByTotal(Pick pick, ValueOf valueOf)
{
    int largest = 0;
    for (int n = 1; n <= pick.ballCount; ++n) {
        largest = std::max(largest, valueOf(n));
    }
    const int largestTotal = pick.count * largest;
    std::vector<Counts> ways(at(pick.count) + 1, Counts(at(largestTotal) + 1)); // [numbers taken][total]
    ways[0][0] = 1;
    for (int n = 1; n <= pick.ballCount; ++n) {
        const int value = valueOf(n);
        // The row for one number fewer must not contain n yet, so taken runs downwards; upwards, n
        // could be used twice in one subset. The first n numbers cannot fill rows beyond n.
        for (int taken = std::min(n, pick.count); taken >= 1; --taken) {
            Counts& more = ways[at(taken)];
            const Counts& fewer = ways[at(taken - 1)];
            for (int total = largestTotal; total >= value; --total) {
                more[at(total)] += fewer[at(total - value)];
            }
        }
    }
    return ways[at(pick.count)];
}

// k numbers drawn from the ten units-digit classes of 1..N, counted by how many of them share their
// digit with another: taking j >= 2 numbers of one class adds j, taking a single one adds nothing.
Counts sameUnitsCounts(Pick pick)
{
    const std::size_t k = at(pick.count);
    std::vector<Counts> ways(k + 1, Counts(k + 1)); // [numbers taken][numbers sharing a digit]
    ways[0][0] = 1;
    for (int digit = 0; digit < 10; ++digit) {
        // Digit 0 starts at 10, the others at the digit itself. For N = 33, digit 0 has 3 numbers
        // (10, 20, 30) and digit 3 has 4 (3, 13, 23, 33).
        const int size = digit == 0 ? pick.ballCount / 10
                                    : (pick.ballCount >= digit ? (pick.ballCount - digit) / 10 + 1 : 0);
        std::vector<Counts> next(k + 1, Counts(k + 1));
        for (std::size_t taken = 0; taken <= k; ++taken) {
            for (std::size_t sharing = 0; sharing <= taken; ++sharing) {
                if (ways[taken][sharing] == 0) {
                    continue;
                }
                for (std::size_t extra = 0; extra <= at(size) && taken + extra <= k; ++extra) {
                    next[taken + extra][sharing + (extra >= 2 ? extra : 0)] +=
                        ways[taken][sharing] * binomial(size, static_cast<int>(extra));
                }
            }
        }
        ways = std::move(next);
    }
    return ways[k];
}

// A k-number set is a sequence of maximal runs with sizes s1..sr adding up to k. The N - k numbers left
// out leave N - k + 1 gaps, and the r runs take r distinct gaps in order: C(N - k + 1, r) sets per
// sequence of run sizes.
Counts serialCounts(Pick pick)
{
    Counts counts(at(pick.count) + 1);
    // Bit j of `cuts` ends a run after the (j+1)-th number.
    for (unsigned cuts = 0; cuts < (1u << (pick.count - 1)); ++cuts) {
        // With k = 6, cuts = 2 sets bit 1 and gives runs of 2 and 4 numbers: runs = 2, serial = 6,
        // and for N = 33 that adds C(28, 2) = 378 sets.
        int runs = 0;
        int serial = 0;
        int runLength = 0;
        for (int j = 0; j < pick.count; ++j) {
            ++runLength;
            if (j == pick.count - 1 || ((cuts >> j) & 1) != 0) {
                ++runs;
                serial += runLength >= 2 ? runLength : 0;
                runLength = 0;
            }
        }
        counts[at(serial)] += binomial(pick.ballCount - pick.count + 1, runs);
    }
    return counts;
}

// Counts 1 as prime, as isListedPrime does, so N = 10 gives 5 and the table agrees with
// computeMetrics.
int primesUpTo(int ballCount)
{
    int primes = 0;
    for (int n = 1; n <= ballCount; ++n) {
        primes += isListedPrime(n) ? 1 : 0;
    }
    return primes;
}

Counts countsOf(CountMetric metric, Pick pick)
{
    const int k = pick.count;
    const int n = pick.ballCount;
    const Boundaries bounds = boundariesFor(n);
    switch (metric) {
    case CountMetric::OddCount:
    case CountMetric::BigCount: // 1..N holds N - H odd numbers and N - H big ones
        return tabulate(k, [&](int v) { return binomial(n - bounds.big, v) * binomial(bounds.big, k - v); });
    case CountMetric::PrimeCount: {
        const int primes = primesUpTo(n);
        return tabulate(k, [&](int v) { return binomial(primes, v) * binomial(n - primes, k - v); });
    }
    case CountMetric::MaxSpan:
        // The smallest number has n - v possible places, and k - 2 numbers lie among the v - 1
        // between the two ends. N = 33, k = 6 and v = 10 give 23 * C(9, 4) = 2898.
        return tabulate(n - 1, [&](int v) { return v >= k - 1 ? (n - v) * binomial(v - 1, k - 2) : 0; });
    case CountMetric::Type012:
        return tabulate(patternCount(k) - 1, [&](int index) {
            const Pattern p = patternAt(index, k);
            return binomial(n / 3, p.c1) * binomial((n + 2) / 3, p.c2) * binomial((n + 1) / 3, p.c3);
        });
    case CountMetric::SmallMiddleLarge:
        return tabulate(patternCount(k) - 1, [&](int index) {
            const Pattern p = patternAt(index, k);
            return binomial(bounds.band, p.c1) * binomial(n - 2 * bounds.band, p.c2) *
                   binomial(bounds.band, p.c3);
        });
    case CountMetric::AcValue: {
        // The array has the same length for each k, so a table can end in zeros: five numbers have
        // 10 differences and reach at most 10 - 4 = 6.
        const auto byAc = acValueCounts(pick);
        return Counts(byAc.begin(), byAc.end());
    }
    case CountMetric::SerialCount:
        return serialCounts(pick);
    case CountMetric::SameUnitsCount:
        return sameUnitsCounts(pick);
    case CountMetric::RemainderSum3:
        return subsetsByTotal(pick, [](int number) { return number % 3; });
    case CountMetric::RemainderSum4:
        return subsetsByTotal(pick, [](int number) { return number % 4; });
    case CountMetric::RemainderSum5:
        return subsetsByTotal(pick, [](int number) { return number % 5; });
    case CountMetric::RemainderSum6:
        return subsetsByTotal(pick, [](int number) { return number % 6; });
    case CountMetric::RemainderSum10:
        return subsetsByTotal(pick, [](int number) { return number % 10; });
    case CountMetric::Average:
    case CountMetric::SumUnits: {
        // Both follow from the sum: the average is the sum over k rounded half up.
        const Counts bySum = subsetsByTotal(pick, [](int number) { return number; });
        // The sums run up to k * n, whose average is n, so n + 1 entries hold each rounded
        // average. With k = 6 a sum of 99 (16.5) lands on (99 + 3) / 6 = 17.
        Counts counts(metric == CountMetric::Average ? at(n) + 1 : 10);
        for (int sum = 0; sum < static_cast<int>(bySum.size()); ++sum) {
            counts[at(metric == CountMetric::Average ? (sum + k / 2) / k : sum % 10)] += bySum[at(sum)];
        }
        return counts;
    }
    case CountMetric::MaxNumber:
        // With v as the largest, the others come from the v - 1 numbers below it: v = 10 and k = 6
        // give C(9, 5) = 126.
        return tabulate(n, [&](int v) { return v >= k ? binomial(v - 1, k - 1) : 0; });
    }
    throw std::logic_error("a count table that nothing counts");
}

void requireTables(Pick pick)
{
    if (!isPlayable(pick)) {
        throw std::invalid_argument("no count tables for " + std::to_string(pick.count) + " numbers of 1.." +
                                    std::to_string(pick.ballCount));
    }
}

} // namespace

bool keepsSixNumberLayout(Pick pick)
{
    return pick.count == 6 && pick.ballCount <= kMaxBallCount;
}

CountTables::CountTables(Pick pick) : m_total(binomial(pick.ballCount, pick.count))
{
    requireTables(pick);
    // Tables are appended in the order of kCountMetrics, but count() and values() find them by the
    // enum's own number, so the two orders must stay the same.
    for (const CountMetric metric : kCountMetrics) {
        Counts counts = countsOf(metric, pick);
        std::vector<int> values;
        if (keepsSixNumberLayout(pick)) {
            const ValueRange layout = valueRange(metric);
            // The layout may list values that a smaller N cannot reach; growing the vector gives
            // them a count of 0.
            counts.resize(std::max(counts.size(), at(layout.last) + 1));
            for (int value = layout.first; value <= layout.last; ++value) {
                values.push_back(value);
            }
        } else {
            for (int value = 0; value < static_cast<int>(counts.size()); ++value) {
                if (counts[at(value)] != 0) {
                    values.push_back(value);
                }
            }
        }
        m_counts.push_back(std::move(counts));
        m_values.push_back(std::move(values));
    }
}

const CountTables& CountTables::of(Pick pick)
{
    struct Kept {
        std::once_flag built;
        std::unique_ptr<const CountTables> tables;
    };
    constexpr std::size_t kBallCounts = kMaxDrumBallCount + 1;
    static std::array<Kept, (kMaxMainCount - kMinMainCount + 1) * kBallCounts> kept;

    // This has to come before the slot is computed, since an unplayable pick could index outside
    // the array.
    requireTables(pick);
    Kept& slot = kept[at(pick.count - kMinMainCount) * kBallCounts + at(pick.ballCount)];
    // Threads asking for the same pick wait for one build, while other picks use their own flag.
    // If the constructor throws, the flag stays unset and the next call tries again.
    std::call_once(slot.built, [&] { slot.tables = std::make_unique<const CountTables>(pick); });
    return *slot.tables;
}

std::int64_t CountTables::count(CountMetric metric, int value) const
{
    const Counts& counts = m_counts[static_cast<std::size_t>(metric)];
    return value >= 0 && at(value) < counts.size() ? counts[at(value)] : 0;
}

const std::vector<int>& CountTables::values(CountMetric metric) const
{
    return m_values[static_cast<std::size_t>(metric)];
}

std::int64_t count(CountMetric metric, Pick pick, int value)
{
    return isPlayable(pick) ? CountTables::of(pick).count(metric, value) : 0;
}

std::int64_t total(Pick pick)
{
    return isPlayable(pick) ? binomial(pick.ballCount, pick.count) : 0;
}

float expectedCount(CountMetric metric, Pick pick, int value, int draws)
{
    const std::int64_t all = total(pick);
    if (all == 0) {
        return 0.0f;
    }
    // The division runs in double and only the result is narrowed. For 6 of 33, a largest number
    // of 33 has the share 6 / 33, so 110 draws give 20.
    return static_cast<float>(static_cast<double>(count(metric, pick, value)) / static_cast<double>(all) *
                              draws);
}

float expectedShare(CountMetric metric, Pick pick, int value)
{
    return expectedCount(metric, pick, value, 100);
}

} // namespace kw::metrics
