#include "core/metrics/counttables.h"

#include "core/metrics/acspantable.h"
#include "core/metrics/binomial.h"
#include "core/metrics/drawmetrics.h"

#include <algorithm>

namespace kw::metrics {

namespace {

constexpr int kBallCountSpan = kMaxBallCount - kMinBallCount + 1;
constexpr int kMinSum = 1 + 2 + 3 + 4 + 5 + 6;
constexpr int kMaxSum = 6 * kMaxBallCount - 15;

using Row = CountTables::Row;

// C(n, k) for the k <= 6 that counting six-number sets needs, looked up rather than divided out.
constexpr auto kChoose = [] {
    std::array<std::array<std::int64_t, 7>, kMaxBallCount + 1> table{};
    for (int n = 0; n <= kMaxBallCount; ++n) {
        for (int k = 0; k <= 6; ++k) {
            table[n][k] = binomial(n, k);
        }
    }
    return table;
}();

std::int64_t choose(int n, int k)
{
    return n >= 0 && n <= kMaxBallCount && k >= 0 && k <= 6 ? kChoose[n][k] : 0;
}

template <class CountFor> Row tabulate(CountMetric metric, CountFor countFor)
{
    Row row{};
    const ValueRange range = valueRange(metric);
    for (int value = range.first; value <= range.last; ++value) {
        row[value - range.first] = countFor(value);
    }
    return row;
}

// Six-number subsets of 1..n counted by the total of a per-number value (the number itself, its
// remainder ...), for n = 1, 2, 3 ... in turn: add() takes in the value of the next number.
template <int MaxTotal> class AdditiveCount {
public:
    AdditiveCount() { m_ways[0][0] = 1; }

    void add(int value)
    {
        for (int taken = 6; taken >= 1; --taken) {
            // Totals above the largest one reached so far with one number fewer stay empty.
            const int highest = std::min(MaxTotal, m_highest[taken - 1] + value);
            for (int t = highest; t >= value; --t) {
                m_ways[taken][t] += m_ways[taken - 1][t - value];
            }
            m_highest[taken] = std::max(m_highest[taken], highest);
        }
    }

    std::int64_t sixWithTotal(int total) const { return m_ways[6][total]; }

private:
    std::array<std::array<std::int64_t, MaxTotal + 1>, 7> m_ways{}; // [numbers taken][total]
    std::array<int, 7> m_highest{};                                 // largest total reached per count
};

template <int MaxTotal> Row tabulate(CountMetric metric, const AdditiveCount<MaxTotal>& counts)
{
    return tabulate(metric, [&counts](int v) { return counts.sixWithTotal(v); });
}

// Six numbers drawn from the ten units-digit classes of 1..N, counted by how many of them share their
// digit with another: taking k >= 2 numbers of one class adds k, taking a single one adds nothing.
Row sameUnitsRow(int ballCount)
{
    using Ways = std::array<std::array<std::int64_t, 7>, 7>; // [numbers taken][numbers sharing a digit]
    Ways ways{};
    ways[0][0] = 1;
    for (int digit = 0; digit < 10; ++digit) {
        const int size =
            digit == 0 ? ballCount / 10 : (ballCount >= digit ? (ballCount - digit) / 10 + 1 : 0);
        std::array<std::int64_t, 7> picks{}; // ways to take `extra` numbers of this class
        for (int extra = 0; extra <= 6; ++extra) {
            picks[extra] = choose(size, extra);
        }
        Ways next{};
        for (int taken = 0; taken <= 6; ++taken) {
            for (int sharing = 0; sharing <= taken; ++sharing) {
                if (ways[taken][sharing] == 0) {
                    continue;
                }
                for (int extra = 0; extra <= size && taken + extra <= 6; ++extra) {
                    next[taken + extra][sharing + (extra >= 2 ? extra : 0)] +=
                        ways[taken][sharing] * picks[extra];
                }
            }
        }
        ways = next;
    }
    Row row{};
    std::copy(ways[6].begin(), ways[6].end(), row.begin());
    return row;
}

// A six-number set is a sequence of maximal runs with sizes s1..sk adding up to 6. The N - 6 numbers
// left out leave N - 5 gaps, and the k runs take k distinct gaps in order: C(N - 5, k) sets per
// sequence of run sizes.
Row serialCountRow(int ballCount)
{
    Row row{};
    // Bit k of `cuts` ends a run after the (k+1)-th number.
    for (unsigned cuts = 0; cuts < 32; ++cuts) {
        int runs = 0;
        int serial = 0;
        int runLength = 0;
        for (int k = 0; k < 6; ++k) {
            ++runLength;
            if (k == 5 || ((cuts >> k) & 1) != 0) {
                ++runs;
                serial += runLength >= 2 ? runLength : 0;
                runLength = 0;
            }
        }
        row[serial] += choose(ballCount - 5, runs);
    }
    return row;
}

int primesUpTo(int ballCount)
{
    int primes = 0;
    for (int n = 1; n <= ballCount; ++n) {
        primes += isListedPrime(n) ? 1 : 0;
    }
    return primes;
}

} // namespace

const CountTables& CountTables::instance()
{
    static const CountTables tables;
    return tables;
}

CountTables::CountTables() : m_rows(kCountMetrics.size() * kBallCountSpan)
{
    std::array<std::int64_t, 11> acVectors{};     // span vectors with a max span below N, by AC value
    std::array<std::int64_t, 11> acVectorSpans{}; // the same weighted by their max span
    for (int n = kMinBallCount; n <= kMaxBallCount; ++n) {
        const Boundaries bounds = boundariesFor(n);
        const int odd = n - bounds.big;
        row(CountMetric::OddCount, n) = tabulate(
            CountMetric::OddCount, [&](int v) { return choose(odd, v) * choose(bounds.big, 6 - v); });
        row(CountMetric::BigCount, n) = row(CountMetric::OddCount, n);

        const int primes = primesUpTo(n);
        row(CountMetric::PrimeCount, n) = tabulate(
            CountMetric::PrimeCount, [&](int v) { return choose(primes, v) * choose(n - primes, 6 - v); });

        row(CountMetric::MaxSpan, n) =
            tabulate(CountMetric::MaxSpan, [&](int v) { return v < n ? (n - v) * choose(v - 1, 4) : 0; });

        row(CountMetric::Type012, n) = tabulate(CountMetric::Type012, [&](int index) {
            const Pattern p = patternAt(index);
            return choose(n / 3, p.c1) * choose((n + 2) / 3, p.c2) * choose((n + 1) / 3, p.c3);
        });

        row(CountMetric::SmallMiddleLarge, n) = tabulate(CountMetric::SmallMiddleLarge, [&](int index) {
            const Pattern p = patternAt(index);
            return choose(bounds.band, p.c1) * choose(n - 2 * bounds.band, p.c2) * choose(bounds.band, p.c3);
        });

        // Each span vector of max span s < N fits N - s times: sum (N - s) x vectors(s, v) over s < N,
        // kept as two running sums over the spans so that each N adds only its newest span.
        for (int v = 0; v <= 10; ++v) {
            acVectors[v] += acSpanVectorCount(n - 1, v);
            acVectorSpans[v] += (n - 1) * acSpanVectorCount(n - 1, v);
        }
        row(CountMetric::AcValue, n) =
            tabulate(CountMetric::AcValue, [&](int v) { return n * acVectors[v] - acVectorSpans[v]; });

        row(CountMetric::SerialCount, n) = serialCountRow(n);
        row(CountMetric::SameUnitsCount, n) = sameUnitsRow(n);

        row(CountMetric::MaxNumber, n) =
            tabulate(CountMetric::MaxNumber, [&](int v) { return v <= n ? choose(v - 1, 5) : 0; });
    }

    // The additive metrics for every ball count in one pass: once the numbers 1..n are added, the
    // counts are those of ball count n. The average and the sum units digit follow from the sum.
    AdditiveCount<kMaxSum> bySum;
    AdditiveCount<6 * 2> byRemainder3;
    AdditiveCount<6 * 3> byRemainder4;
    AdditiveCount<6 * 4> byRemainder5;
    AdditiveCount<6 * 5> byRemainder6;
    AdditiveCount<6 * 9> byRemainder10;
    const int firstAverage = valueRange(CountMetric::Average).first;
    for (int n = 1; n <= kMaxBallCount; ++n) {
        bySum.add(n);
        byRemainder3.add(n % 3);
        byRemainder4.add(n % 4);
        byRemainder5.add(n % 5);
        byRemainder6.add(n % 6);
        byRemainder10.add(n % 10);
        if (n < kMinBallCount) {
            continue;
        }
        Row& average = row(CountMetric::Average, n);
        Row& sumUnits = row(CountMetric::SumUnits, n);
        for (int sum = kMinSum; sum <= kMaxSum; ++sum) {
            average[(sum + 3) / 6 - firstAverage] += bySum.sixWithTotal(sum);
            sumUnits[sum % 10] += bySum.sixWithTotal(sum);
        }
        row(CountMetric::RemainderSum3, n) = tabulate(CountMetric::RemainderSum3, byRemainder3);
        row(CountMetric::RemainderSum4, n) = tabulate(CountMetric::RemainderSum4, byRemainder4);
        row(CountMetric::RemainderSum5, n) = tabulate(CountMetric::RemainderSum5, byRemainder5);
        row(CountMetric::RemainderSum6, n) = tabulate(CountMetric::RemainderSum6, byRemainder6);
        row(CountMetric::RemainderSum10, n) = tabulate(CountMetric::RemainderSum10, byRemainder10);
    }
}

CountTables::Row& CountTables::row(CountMetric metric, int ballCount)
{
    return m_rows[static_cast<std::size_t>(metric) * kBallCountSpan + (ballCount - kMinBallCount)];
}

const CountTables::Row& CountTables::row(CountMetric metric, int ballCount) const
{
    return m_rows[static_cast<std::size_t>(metric) * kBallCountSpan + (ballCount - kMinBallCount)];
}

std::int64_t CountTables::count(CountMetric metric, int ballCount, int value) const
{
    const ValueRange range = valueRange(metric);
    if (ballCount < kMinBallCount || ballCount > kMaxBallCount || value < range.first || value > range.last) {
        return 0;
    }
    return row(metric, ballCount)[value - range.first];
}

std::int64_t CountTables::total(int ballCount) const
{
    if (ballCount < kMinBallCount || ballCount > kMaxBallCount) {
        return 0;
    }
    return choose(ballCount, 6);
}

std::int64_t count(CountMetric metric, int ballCount, int value)
{
    return CountTables::instance().count(metric, ballCount, value);
}

std::int64_t total(int ballCount)
{
    return CountTables::instance().total(ballCount);
}

float expectedCount(CountMetric metric, int ballCount, int value, int draws)
{
    const std::int64_t all = total(ballCount);
    if (all == 0) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<double>(count(metric, ballCount, value)) /
                              static_cast<double>(all) * draws);
}

float expectedShare(CountMetric metric, int ballCount, int value)
{
    return expectedCount(metric, ballCount, value, 100);
}

} // namespace kw::metrics
