#pragma once

#include "core/metrics/metricscontext.h"
#include "core/metrics/numbermask.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

/// Single metrics of one combination for the filter engine's inner loop.
///
/// Usage: one context per run, one probe per record, then only the rows that are switched on:
///
///     const kw::metrics::MetricsContext context(ballCount);        // per run; threads may share it
///     for (const kw::Combination& record : block) {
///         const auto p = kw::metrics::fast::probe(context, record); // 12 table reads, a few adds
///         // A row's value list held as a bit set of its values:
///         if (((oddAllowed >> kw::metrics::fast::oddCount(p)) & 1) == 0) ...
///
/// Each function returns exactly the DrawMetrics field of the same name (minNumber and maxNumber are
/// rank[0] and rank[k - 1]); the core tests compare both over every combination of several pools.
/// Nothing allocates or builds a string. The 28 metrics of the filter rows, in the engine's order:
/// maxNumber, minNumber, oddCount, bigCount, primeCount, sum, sumUnits, remainderSum10, maxSpan,
/// type0Count, type1Count, type2Count, largeBandCount, middleBandCount, smallBandCount,
/// remainderSum3..6, average, acValue, serialCount, serialGroupCount, sameUnitsCount,
/// sameUnitsGroupCount, maxAdjacentSpan, minAdjacentSpan, adjacentSpanCount; and for the frequency views
/// the two pattern indexes. The table of metrics (metrictable.h) names each metric's function. For the
/// other rows: countIn (numbers shared with a past draw or a golden-number list, given as a number mask)
/// and numberUnits (the units digits present).
///
/// Every function serves a probe of any shape (ProbeOf): k = 5, 6 or 7 numbers, in a mask of one word
/// for numbers up to 63 or of two for numbers up to 90. Probe, six numbers in one word, is the shape
/// of every game of at most 60 numbers, and the one the metric table's functions take.
///
/// The additive metrics cost one shift and mask each; the counting ones (AC, runs, shared units, span
/// count) one population count each, which is a single instruction when the code is built for it
/// (-mpopcnt, or -march=x86-64-v2 and above) and about a dozen operations otherwise.
namespace kw::metrics::fast {

/// Set bits of a word. Without the popcnt instruction (the default x86-64 target) std::popcount is a
/// library call; this mask-and-add form stays inline and is faster than the call.
inline int bitCount(std::uint64_t x)
{
#if defined(__POPCNT__)
    return std::popcount(x);
#else
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
#endif
}

/// Set bits of a mask of two words (only such a mask: narrower words take the one above).
template <typename Mask>
requires std::is_same_v<Mask, NumberMask>
inline int bitCount(Mask x)
{
    return bitCount(static_cast<std::uint64_t>(x)) + bitCount(static_cast<std::uint64_t>(x >> 64));
}

/// The shape of a probe: how many numbers, and whether they reach above 63 (two-word masks).
template <int Count, bool Wide> struct ProbeShape {
    static_assert(Count >= 5 && Count <= 7);
    static constexpr int kCount = Count;
    static constexpr bool kWide = Wide;
    using Mask = std::conditional_t<Wide, NumberMask, std::uint64_t>;
    /// The lanes of the packed sums: those of six numbers where they hold every total.
    static constexpr const LaneLayout& kLanes = Count <= 6 && !Wide ? kSixNumberLanes : kAnyShapeLanes;
};

/// One combination of a shape prepared for the functions below.
template <class Shape> struct ProbeOf {
    static constexpr int kCount = Shape::kCount;
    static constexpr const LaneLayout& kLanes = Shape::kLanes;
    using Mask = typename Shape::Mask;
    using Numbers = std::array<std::uint8_t, static_cast<std::size_t>(kCount)>;

    Numbers numbers{};
    Mask mask = 0;           ///< numberMask(numbers)
    std::uint64_t lanes = 0; ///< the packed words of the numbers added up (MetricsContext lanes)
    std::uint32_t units = 0; ///< the packed units digits added up: field 3d counts the digit d
};

/// Six numbers of at most 63: the probe of every game of at most 60 numbers.
struct Probe : ProbeOf<ProbeShape<6, false>> {};

/// Bit n set for each number n of the combination. A damaged record with a byte above the mask's
/// width gives a wrong mask, never undefined behaviour.
template <typename Mask, std::size_t Count> inline Mask maskOf(const std::array<std::uint8_t, Count>& numbers)
{
    constexpr unsigned kTop = sizeof(Mask) * 8 - 1;
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return ((Mask{1} << (numbers[I] & kTop)) | ...);
    }
    (std::make_index_sequence<Count>());
}

inline std::uint64_t numberMask(const Combination& numbers)
{
    return maskOf<std::uint64_t>(numbers);
}

/// A probe of the `kCount` numbers from `numbers` on.
template <class P> inline P probeOf(const MetricsContext& context, const std::uint8_t* numbers)
{
    P p;
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        ((p.numbers[I] = numbers[I]), ...);
        p.mask = maskOf<typename P::Mask>(p.numbers);
        p.lanes = (context.packed[numbers[I]] + ...);
        p.units = (context.unitsPacked[numbers[I]] + ...);
        return p;
    }
    (std::make_index_sequence<static_cast<std::size_t>(P::kCount)>());
}

inline Probe probe(const MetricsContext& context, const Combination& numbers)
{
    return probeOf<Probe>(context, numbers.data());
}

/// A probe that holds only the value of one lane: all that a metric reading only that lane looks at.
template <class P = Probe> inline P probeOfLane(PackedLane field, std::uint64_t value)
{
    P p;
    p.lanes = value << field.shift;
    return p;
}

/// A probe that holds only the smallest and the largest number: all that a metric of the two ends
/// looks at.
template <class P = Probe> inline P probeOfEnds(int smallest, int largest)
{
    P p;
    p.numbers.front() = static_cast<std::uint8_t>(smallest);
    p.numbers.back() = static_cast<std::uint8_t>(largest);
    return p;
}

template <class P> inline int lane(const P& p, PackedLane field)
{
    return static_cast<int>((p.lanes >> field.shift) & ((std::uint64_t{1} << field.width) - 1));
}
template <class P> inline int lane(const P& p, LaneId id)
{
    return lane(p, P::kLanes[id]);
}

// The additive metrics: one shift and one mask each.
template <class P> inline int sum(const P& p)
{
    return lane(p, LaneId::Sum);
}
template <class P> inline int oddCount(const P& p)
{
    return lane(p, LaneId::Odd);
}
template <class P> inline int bigCount(const P& p)
{
    return lane(p, LaneId::Big);
}
template <class P> inline int primeCount(const P& p)
{
    return lane(p, LaneId::Prime);
}
template <class P> inline int type0Count(const P& p)
{
    return lane(p, LaneId::Type0);
}
template <class P> inline int type1Count(const P& p)
{
    return lane(p, LaneId::Type1);
}
template <class P> inline int type2Count(const P& p)
{
    return lane(p, LaneId::Type2);
}
template <class P> inline int smallBandCount(const P& p)
{
    return lane(p, LaneId::SmallBand);
}
template <class P> inline int middleBandCount(const P& p)
{
    return lane(p, LaneId::MiddleBand);
}
template <class P> inline int largeBandCount(const P& p)
{
    return lane(p, LaneId::LargeBand);
}
template <class P> inline int remainderSum3(const P& p)
{
    return lane(p, LaneId::Remainder3);
}
template <class P> inline int remainderSum4(const P& p)
{
    return lane(p, LaneId::Remainder4);
}
template <class P> inline int remainderSum5(const P& p)
{
    return lane(p, LaneId::Remainder5);
}
template <class P> inline int remainderSum6(const P& p)
{
    return lane(p, LaneId::Remainder6);
}
template <class P> inline int remainderSum10(const P& p)
{
    return lane(p, LaneId::Remainder10);
}
/// The sum over k rounded half up.
template <class P> inline int average(const P& p)
{
    return (sum(p) + P::kCount / 2) / P::kCount;
}
template <class P> inline int sumUnits(const P& p)
{
    return sum(p) % 10;
}

/// The index among the patterns of k numbers of the 012 type (the counts of n mod 3 = 0, 1 and 2).
template <class P> inline int type012Pattern(const P& p)
{
    return patternIndex(type0Count(p), type1Count(p), P::kCount);
}
/// The index among the patterns of k numbers of the small/middle/large split.
template <class P> inline int bandPattern(const P& p)
{
    return patternIndex(smallBandCount(p), middleBandCount(p), P::kCount);
}

template <class P> inline int minNumber(const P& p)
{
    return p.numbers.front();
}
template <class P> inline int maxNumber(const P& p)
{
    return p.numbers.back();
}
template <class P> inline int maxSpan(const P& p)
{
    return p.numbers.back() - p.numbers.front();
}

/// Shifting the mask down by ai puts a bit at aj - ai for every larger aj (and one at 0 for ai
/// itself), so the OR over a1..a(k-1) holds every difference once plus bit 0. (Masking the shift
/// counts costs nothing, since the processor does the same, and keeps a damaged record well defined.)
template <class P> inline int acValue(const P& p)
{
    using Mask = typename P::Mask;
    constexpr unsigned kTop = sizeof(Mask) * 8 - 1;
    const Mask differences = [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return ((p.mask >> (p.numbers[I] & kTop)) | ...);
    }
    (std::make_index_sequence<static_cast<std::size_t>(P::kCount - 1)>());
    return bitCount(differences) - P::kCount;
}

/// The k - 1 differences of neighbours.
template <class P> inline std::array<int, static_cast<std::size_t>(P::kCount - 1)> adjacentSpans(const P& p)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<int, sizeof...(I)>{(p.numbers[I + 1] - p.numbers[I])...};
    }
    (std::make_index_sequence<static_cast<std::size_t>(P::kCount - 1)>());
}

/// The largest or the smallest of the spans, found two by two as a tree rather than in a chain.
template <typename Choose, std::size_t Count>
inline int chosenSpan(const std::array<int, Count>& spans, Choose choose)
{
    if constexpr (Count == 4) {
        return choose(choose(spans[0], spans[1]), choose(spans[2], spans[3]));
    } else if constexpr (Count == 5) {
        return choose(choose(choose(spans[0], spans[1]), choose(spans[3], spans[4])), spans[2]);
    } else {
        return choose(choose(choose(spans[0], spans[1]), choose(spans[2], spans[3])),
                      choose(spans[4], spans[5]));
    }
}

template <class P> inline int maxAdjacentSpan(const P& p)
{
    return chosenSpan(adjacentSpans(p), [](int a, int b) { return std::max(a, b); });
}

template <class P> inline int minAdjacentSpan(const P& p)
{
    return chosenSpan(adjacentSpans(p), [](int a, int b) { return std::min(a, b); });
}

template <class P> inline int adjacentSpanCount(const P& p)
{
    using Mask = typename P::Mask;
    constexpr unsigned kTop = sizeof(Mask) * 8 - 1;
    const Mask spans = [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return ((Mask{1} << ((p.numbers[I + 1] - p.numbers[I]) & kTop)) | ...);
    }
    (std::make_index_sequence<static_cast<std::size_t>(P::kCount - 1)>());
    return bitCount(spans);
}

/// Bit n set when both n and n + 1 are among the numbers.
template <class P> inline typename P::Mask serialPairs(const P& p)
{
    return p.mask & (p.mask >> 1);
}

template <class P> inline int serialCount(const P& p)
{
    const typename P::Mask pairs = serialPairs(p);
    return bitCount(pairs | (pairs << 1));
}

/// A run starts at a pair whose lower number does not itself follow a pair.
template <class P> inline int serialGroupCount(const P& p)
{
    const typename P::Mask pairs = serialPairs(p);
    return bitCount(pairs & ~(pairs << 1));
}

/// Bit d set when some number has the units digit d: the "Num Units" set.
template <class P> inline unsigned numberUnits(const MetricsContext& context, const P& p)
{
    unsigned seen = 0;
    for (std::uint8_t n : p.numbers) {
        seen |= context.unitsBit[n];
    }
    return seen;
}

// Bit 3d of the units fields; a field holds 0..7, so bit 0 alone means 1 and bits 1 or 2 mean 2 or more.
inline constexpr std::uint32_t kUnitsFieldBase = 01111111111; // octal: a 1 in each 3-bit field

/// Bit 3d set when two or more of the numbers have the units digit d.
template <class P> inline std::uint32_t sharedUnits(const P& p)
{
    return ((p.units >> 1) | (p.units >> 2)) & kUnitsFieldBase;
}

/// Set bits of a word whose bits lie only at 3d (d = 0..9), at most seven of them: multiplying adds every
/// field into the top one, and no partial sum can exceed the 3 bits of a field.
inline int unitsFieldCount(std::uint32_t fields)
{
    return static_cast<int>(((fields * kUnitsFieldBase) >> 27) & 7);
}

template <class P> inline int sameUnitsGroupCount(const P& p)
{
    return unitsFieldCount(sharedUnits(p));
}

/// k minus the numbers that are alone with their units digit.
template <class P> inline int sameUnitsCount(const P& p)
{
    return P::kCount - unitsFieldCount(p.units & kUnitsFieldBase & ~sharedUnits(p));
}

/// How many of the numbers are in a set of numbers given as a mask (past draws, golden-number lists);
/// a one-word probe looks only at the numbers below 64, all that its numbers can be.
template <class P> inline int countIn(const P& p, NumberMask numbersMask)
{
    return bitCount(p.mask & static_cast<typename P::Mask>(numbersMask));
}

/// The fast function of each metric of the filter rows for a probe type, in the order of Metric.
template <class P> using MetricFunction = int (*)(const P&);
template <class P>
inline constexpr std::array<MetricFunction<P>, 28> kFilterMetricFunctions{
    &maxNumber<P>,
    &minNumber<P>,
    &oddCount<P>,
    &bigCount<P>,
    &primeCount<P>,
    &sum<P>,
    &sumUnits<P>,
    &remainderSum10<P>,
    &maxSpan<P>,
    &type0Count<P>,
    &type1Count<P>,
    &type2Count<P>,
    &largeBandCount<P>,
    &middleBandCount<P>,
    &smallBandCount<P>,
    &remainderSum3<P>,
    &remainderSum4<P>,
    &remainderSum5<P>,
    &remainderSum6<P>,
    &average<P>,
    &acValue<P>,
    &serialCount<P>,
    &serialGroupCount<P>,
    &sameUnitsCount<P>,
    &sameUnitsGroupCount<P>,
    &maxAdjacentSpan<P>,
    &minAdjacentSpan<P>,
    &adjacentSpanCount<P>,
};

} // namespace kw::metrics::fast
