#include "core/filtration/filters/recordrowsavx2.h"

#include "core/filtration/filters/bytelanesavx2.h"

#include <algorithm>

namespace kw::filtration {

namespace {

/// minAdjacentSpan's and maxAdjacentSpan's places in kMetrics: the metrics whose values reach 16.
constexpr std::size_t kMinSpanMetric = 6;
constexpr std::size_t kMaxSpanMetric = 5;

} // namespace

template <class Shape>
RecordRowsAvx2Of<Shape>::RecordRowsAvx2Of(const std::array<CostTable, kMetricCount>& metricCosts,
                                          unsigned metrics, const GoldenCondition* advNumbers, int advCost,
                                          const std::vector<UnitsTest>& unitsTests)
    : m_metrics(metrics), m_advCost(static_cast<std::uint8_t>(std::min(advCost, 255)))
{
    for (std::size_t k = 0; k < kMetricCount; ++k) {
        std::copy_n(metricCosts[k].begin(), m_smallCosts[k].size(), m_smallCosts[k].begin());
    }
    std::copy_n(metricCosts[kMinSpanMetric].begin(), m_minSpanCosts.size(), m_minSpanCosts.begin());
    m_maxSpanCosts = metricCosts[kMaxSpanMetric];
    for (std::size_t n = 0; n < m_unitsDigit.size(); ++n) {
        m_unitsDigit[n] = static_cast<std::uint8_t>(n % 10);
    }
    if (advNumbers != nullptr) {
        for (const GoldenCondition::Group& group : advNumbers->groups()) {
            AdvGroup& added = m_advGroups.emplace_back();
            for (std::size_t n = 0; n < added.member.size(); ++n) {
                added.member[n] = static_cast<std::uint8_t>((group.members >> n) & 1U);
            }
            for (int hits = 0; hits < static_cast<int>(added.fails.size()); ++hits) {
                added.fails[static_cast<std::size_t>(hits)] =
                    hits < group.low || hits > group.high ? 0xFF : 0;
            }
        }
    }
    for (const UnitsTest& test : unitsTests) {
        UnitsEntry& entry = m_units.emplace_back();
        for (std::size_t digit = 0; digit < 10; ++digit) {
            entry.counted[digit] = ((test.digits >> digit) & 1U) != 0 ? 0xFF : 0;
        }
        for (std::size_t count = 0; count < entry.cost.size(); ++count) {
            entry.cost[count] = ((test.allowedCounts >> count) & 1U) == 0
                                    ? static_cast<std::uint8_t>(std::min(test.cost, 255))
                                    : 0;
        }
    }
}

#if KW_X86_VECTORS

namespace {

using namespace avx2;

/// Two numbers of a record by their places, the lower first.
struct Pair {
    int low;
    int high;
};

/// The C(k, 2) pairs of places of k numbers whose differences are compared: the k - 1 neighbours
/// first, then the pairs two apart, and so on.
template <int Count> constexpr std::array<Pair, static_cast<std::size_t>(Count*(Count - 1) / 2)> pairsOf()
{
    std::array<Pair, static_cast<std::size_t>(Count * (Count - 1) / 2)> pairs{};
    std::size_t at = 0;
    for (int apart = 1; apart < Count; ++apart) {
        for (int low = 0; low + apart < Count; ++low) {
            pairs[at++] = {low, low + apart};
        }
    }
    return pairs;
}

/// Whether one pair lies within the other: its difference is then the smaller, never equal.
constexpr bool within(Pair a, Pair b)
{
    return (a.low <= b.low && b.high <= a.high) || (b.low <= a.low && a.high <= b.high);
}

} // namespace

/// RecordRowsAvx2Of::costs, in a class of its own: the code is built for AVX2, which a member
/// declared in the header could not say without becoming one of several versions of itself.
template <class Shape> struct RecordRowsAvx2Work {
    using Rows = RecordRowsAvx2Of<Shape>;
    using Record = typename Shape::Record;

    KW_AVX2_CODE static void costs(const Rows& rows, const Record* records, std::uint16_t* at,
                                   std::size_t count, std::uint8_t* costs);
};

template <class Shape>
KW_AVX2_CODE void RecordRowsAvx2Work<Shape>::costs(const Rows& rows, const Record* records, std::uint16_t* at,
                                                   std::size_t count, std::uint8_t* costs)
{
    using UnitsEntry = typename Rows::UnitsEntry;
    using AdvGroup = typename Rows::AdvGroup;
    constexpr int kCount = Shape::kMain;
    constexpr bool kWide = Shape::kWide;
    constexpr auto kPairs = pairsOf<kCount>();
    constexpr int kPairCount = static_cast<int>(kPairs.size());
    constexpr int kNeighbours = kCount - 1;
    constexpr std::size_t kMetricCount = Rows::kMetricCount;
    const std::size_t padded = (count + 31) / 32 * 32;
    std::fill(at + count, at + padded, std::uint16_t{0});
    const unsigned metrics = rows.m_metrics;
    const auto has = [metrics](std::size_t k) { return ((metrics >> k) & 1U) != 0; };
    const bool differences = has(0) || has(7);
    const bool serial = has(1) || has(2);
    const bool units = has(3) || has(4) || !rows.m_units.empty();
    const Bytes zero = _mm256_setzero_si256();
    for (std::size_t start = 0; start < padded; start += 32) {
        Bytes n[kCount];
        loadNumbers<kCount, Shape::kSize>(reinterpret_cast<const std::uint8_t*>(records), at + start, n);
        Bytes d[kPairCount];
        for (int k = 0; k < kPairCount; ++k) {
            d[k] = _mm256_sub_epi8(n[kPairs[static_cast<std::size_t>(k)].high],
                                   n[kPairs[static_cast<std::size_t>(k)].low]);
        }
        Bytes value[kMetricCount] = {zero, zero, zero, zero, zero, zero, zero, zero};
        if (differences) {
            // Minus the count of differences equal to an earlier one.
            Bytes repeats = zero;
#pragma GCC unroll 21
            for (int k = 1; k < kPairCount; ++k) {
                Bytes seen = zero;
#pragma GCC unroll 21
                for (int m = 0; m < k; ++m) {
                    if (!within(kPairs[static_cast<std::size_t>(k)], kPairs[static_cast<std::size_t>(m)])) {
                        seen = _mm256_or_si256(seen, _mm256_cmpeq_epi8(d[k], d[m]));
                    }
                }
                repeats = _mm256_add_epi8(repeats, seen);
                if (k == kNeighbours - 1) {
                    value[7] = _mm256_add_epi8(_mm256_set1_epi8(kNeighbours), repeats);
                }
            }
            value[0] =
                _mm256_add_epi8(_mm256_set1_epi8(static_cast<char>(kPairCount - kNeighbours)), repeats);
        }
        if (serial) {
            Bytes next[kNeighbours];
            for (int k = 0; k < kNeighbours; ++k) {
                next[k] = _mm256_cmpeq_epi8(d[k], _mm256_set1_epi8(1));
            }
            Bytes inRuns = countIf(countIf(zero, next[0]), next[kNeighbours - 1]);
            Bytes runs = countIf(zero, next[0]);
            for (int k = 1; k < kNeighbours; ++k) {
                inRuns = countIf(inRuns, _mm256_or_si256(next[k - 1], next[k]));
                runs = countIf(runs, _mm256_andnot_si256(next[k - 1], next[k]));
            }
            value[1] = inRuns;
            value[2] = runs;
        }
        Bytes spanLargest = d[0];
        Bytes spanSmallest = d[0];
        for (int k = 1; k < kNeighbours; ++k) {
            spanLargest = _mm256_max_epu8(spanLargest, d[k]);
            spanSmallest = _mm256_min_epu8(spanSmallest, d[k]);
        }
        value[5] = spanLargest;
        value[6] = spanSmallest;

        NumberIndex<kWide> index[kCount];
        for (int i = 0; i < kCount; ++i) {
            index[i] = numberIndex<kWide>(n[i]);
        }
        Bytes cost = zero;
        if (units) {
            Bytes digit[kCount];
            for (int i = 0; i < kCount; ++i) {
                digit[i] = lookNumber(rows.m_unitsDigit.data(), index[i]);
            }
            // earlier[i]: an earlier number has the same digit; shared[i]: any other number has.
            Bytes earlier[kCount];
            Bytes shared[kCount];
            for (int i = 0; i < kCount; ++i) {
                earlier[i] = zero;
                shared[i] = zero;
            }
            for (int i = 0; i < kCount; ++i) {
                for (int j = i + 1; j < kCount; ++j) {
                    const Bytes same = _mm256_cmpeq_epi8(digit[i], digit[j]);
                    earlier[j] = _mm256_or_si256(earlier[j], same);
                    shared[i] = _mm256_or_si256(shared[i], same);
                }
            }
            Bytes sharing = zero;
            Bytes groups = zero;
            for (int i = 0; i < kCount; ++i) {
                shared[i] = _mm256_or_si256(shared[i], earlier[i]);
                sharing = countIf(sharing, shared[i]);
                groups = countIf(groups, _mm256_andnot_si256(earlier[i], shared[i]));
            }
            value[3] = sharing;
            value[4] = groups;
            for (const UnitsEntry& entry : rows.m_units) {
                Bytes present = zero;
                for (int i = 0; i < kCount; ++i) {
                    present = countIf(
                        present, _mm256_andnot_si256(earlier[i], look16(entry.counted.data(), digit[i])));
                }
                cost = _mm256_adds_epu8(cost, look16(entry.cost.data(), present));
            }
        }
        if (!rows.m_advGroups.empty()) {
            Bytes failed = zero;
            for (const AdvGroup& group : rows.m_advGroups) {
                Bytes hits = zero;
                for (int i = 0; i < kCount; ++i) {
                    hits = _mm256_add_epi8(hits, lookNumber(group.member.data(), index[i]));
                }
                failed = _mm256_or_si256(failed, look16(group.fails.data(), hits));
            }
            cost = _mm256_adds_epu8(
                cost, _mm256_and_si256(failed, _mm256_set1_epi8(static_cast<char>(rows.m_advCost))));
        }
        for (std::size_t k = 0; k < kMetricCount; ++k) {
            if (!has(k)) {
                continue;
            }
            Bytes metricCost;
            if (k == kMaxSpanMetric) {
                metricCost = lookNumber(rows.m_maxSpanCosts.data(), numberIndex<kWide>(value[k]));
            } else if (kWide && k == kMinSpanMetric) {
                metricCost = look32(rows.m_minSpanCosts.data(), value[k]);
            } else {
                metricCost = look16(rows.m_smallCosts[k].data(), value[k]);
            }
            cost = _mm256_adds_epu8(cost, metricCost);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(costs + start), inOrder(cost));
    }
}

template <class Shape>
void RecordRowsAvx2Of<Shape>::costs(const Record* records, std::uint16_t* at, std::size_t count,
                                    std::uint8_t* costs) const
{
    RecordRowsAvx2Work<Shape>::costs(*this, records, at, count, costs);
}

#else

template <class Shape>
void RecordRowsAvx2Of<Shape>::costs(const Record*, std::uint16_t*, std::size_t, std::uint8_t*) const
{
}

#endif

#define KW_RECORD_ROWS(Main, Second, Wide) template class RecordRowsAvx2Of<FilterShape<Main, Second, Wide>>;
KW_FOR_EACH_FILTER_SHAPE(KW_RECORD_ROWS)
#undef KW_RECORD_ROWS

} // namespace kw::filtration
