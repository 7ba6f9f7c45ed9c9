#include "core/filtration/filters/lanerowsavx2.h"

#include "core/filtration/filters/bytelanesavx2.h"
#include "core/model/failure.h"

#include <algorithm>
#include <stdexcept>

namespace kw::filtration {

template <class Shape>
LaneRowsAvx2Of<Shape>::LaneRowsAvx2Of(const metrics::MetricsContext& context,
                                      const std::vector<LaneCosts>& lanes)
{
    unsigned used = 8; // bits of the last table of m_parts taken: none yet
    for (const LaneCosts& lane : lanes) {
        const unsigned width = lane.lane.width;
        const std::uint64_t mask = (std::uint64_t{1} << width) - 1;
        const auto partOf = [&](std::size_t n) { return (context.packed[n] >> lane.lane.shift) & mask; };
        if (width > kNarrowWidth) {
            WideLane& added = m_wide.emplace_back();
            for (std::size_t n = 0; n < added.part.size(); ++n) {
                added.part[n] = static_cast<std::uint8_t>(partOf(n));
            }
            added.cost = lane.cost;
            added.cost.resize(lane.cost.size() + 3);
            continue;
        }
        if (used + width > 8) {
            if (m_parts.size() == kMostParts) {
                throw Failure("too many lanes");
            }
            m_parts.emplace_back();
            used = 0;
        }
        NumberTable& part = m_parts.back();
        for (std::size_t n = 0; n < part.size(); ++n) {
            part[n] = static_cast<std::uint8_t>(part[n] | partOf(n) << used);
        }
        NarrowLane& added = m_narrow.emplace_back();
        added.part = m_parts.size() - 1;
        added.offset = used;
        added.width = width;
        std::copy(lane.cost.begin(), lane.cost.end(), added.cost.begin());
        used += width;
    }
}

#if KW_X86_VECTORS

namespace {

using namespace avx2;

/// table[x] in the low byte of each 32-bit word, for x in the low 16 bits.
KW_AVX2_INLINE Bytes gather32(const std::uint8_t* table, Bytes x)
{
    return _mm256_and_si256(_mm256_i32gather_epi32(reinterpret_cast<const int*>(table), x, 1),
                            _mm256_set1_epi32(0xFF));
}

/// The costs of 32 records from a table by 16-bit value: lo and hi hold the values of bytes 0..7 and
/// 8..15 of each half, as the byte unpacks leave them; the costs come back in the bytes' places.
KW_AVX2_INLINE Bytes gatherCosts(const std::uint8_t* table, Bytes lo, Bytes hi)
{
    const Bytes zero = _mm256_setzero_si256();
    const Bytes low = _mm256_packus_epi32(gather32(table, _mm256_unpacklo_epi16(lo, zero)),
                                          gather32(table, _mm256_unpackhi_epi16(lo, zero)));
    const Bytes high = _mm256_packus_epi32(gather32(table, _mm256_unpacklo_epi16(hi, zero)),
                                           gather32(table, _mm256_unpackhi_epi16(hi, zero)));
    return _mm256_packus_epi16(low, high);
}

} // namespace

/// LaneRowsAvx2Of::costs, in a class of its own for the same reason as RecordRowsAvx2Work.
template <class Shape> struct LaneRowsAvx2Work {
    using Rows = LaneRowsAvx2Of<Shape>;
    using Record = typename Shape::Record;

    KW_AVX2_CODE static void costs(const Rows& rows, const Record* records, std::uint16_t* at,
                                   std::size_t count, std::uint8_t* costs);
};

template <class Shape>
KW_AVX2_CODE void LaneRowsAvx2Work<Shape>::costs(const Rows& rows, const Record* records, std::uint16_t* at,
                                                 std::size_t count, std::uint8_t* costs)
{
    using NarrowLane = typename Rows::NarrowLane;
    using WideLane = typename Rows::WideLane;
    constexpr int kCount = Shape::kMain;
    constexpr bool kWide = Shape::kWide;
    const std::size_t padded = (count + 31) / 32 * 32;
    std::fill(at + count, at + padded, std::uint16_t{0});
    const Bytes zero = _mm256_setzero_si256();
    const std::size_t partCount = rows.m_parts.size();
    for (std::size_t start = 0; start < padded; start += 32) {
        Bytes n[kCount];
        loadNumbers<kCount, Shape::kSize>(reinterpret_cast<const std::uint8_t*>(records), at + start, n);
        NumberIndex<kWide> index[kCount];
        for (int i = 0; i < kCount; ++i) {
            index[i] = numberIndex<kWide>(n[i]);
        }
        Bytes sums[Rows::kMostParts];
        for (std::size_t part = 0; part < partCount; ++part) {
            sums[part] = zero;
            for (int i = 0; i < kCount; ++i) {
                sums[part] = _mm256_add_epi8(sums[part], lookNumber(rows.m_parts[part].data(), index[i]));
            }
        }
        Bytes cost = zero;
        for (const NarrowLane& lane : rows.m_narrow) {
            const Bytes mask = _mm256_set1_epi8(static_cast<char>((1U << lane.width) - 1));
            // 16-bit shift: the bits moved in from the next byte are masked off.
            const Bytes value =
                _mm256_and_si256(_mm256_srli_epi16(sums[lane.part], static_cast<int>(lane.offset)), mask);
            const Bytes laneCost = lane.width <= 4   ? look16(lane.cost.data(), value)
                                   : lane.width == 5 ? look32(lane.cost.data(), value)
                                                     : look64(lane.cost.data(), index64(value));
            cost = _mm256_adds_epu8(cost, laneCost);
        }
        for (const WideLane& lane : rows.m_wide) {
            // The parts again, added in 16 bits.
            Bytes lo = zero;
            Bytes hi = zero;
            for (int i = 0; i < kCount; ++i) {
                const Bytes part = lookNumber(lane.part.data(), index[i]);
                lo = _mm256_add_epi16(lo, _mm256_unpacklo_epi8(part, zero));
                hi = _mm256_add_epi16(hi, _mm256_unpackhi_epi8(part, zero));
            }
            cost = _mm256_adds_epu8(cost, gatherCosts(lane.cost.data(), lo, hi));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(costs + start), inOrder(cost));
    }
}

template <class Shape>
void LaneRowsAvx2Of<Shape>::costs(const Record* records, std::uint16_t* at, std::size_t count,
                                  std::uint8_t* costs) const
{
    LaneRowsAvx2Work<Shape>::costs(*this, records, at, count, costs);
}

#else

template <class Shape>
void LaneRowsAvx2Of<Shape>::costs(const Record*, std::uint16_t*, std::size_t, std::uint8_t*) const
{
}

#endif

#define KW_LANE_ROWS(Main, Second, Wide) template class LaneRowsAvx2Of<FilterShape<Main, Second, Wide>>;
KW_FOR_EACH_FILTER_SHAPE(KW_LANE_ROWS)
#undef KW_LANE_ROWS

} // namespace kw::filtration
