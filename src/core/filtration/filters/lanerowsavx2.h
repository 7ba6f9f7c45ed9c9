#pragma once

#include "core/filtration/filters/filtershape.h"
#include "core/metrics/metricscontext.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kw::filtration {

/// The rows that read one lane of the packed sums of the metrics context (the sum with Average and
/// Sum Units; the odd, big and prime counts; the 012 types; the bands; the remainder sums), checked
/// for 32 records of a shape at once in the byte lanes of AVX2 vectors.
///
/// Each number looks up its part of each lane in a table of 64 bytes by number (128 where numbers
/// reach above 63); two narrow lanes share one table when their widths fit a byte together. The k
/// parts add up to the record's lane value without carrying into the next lane, as the packed words
/// do, for every record of k numbers of the game. A lane of at most 6 bits then looks up its costs
/// with byte shuffles; a wider one (the sum) adds its parts in 16 bits and gathers its costs from a
/// table by value.
template <class Shape> class LaneRowsAvx2Of {
public:
    using Record = typename Shape::Record;

    /// The costs of the rows that read one lane, added up, by the lane's value (1 << width of them).
    struct LaneCosts {
        metrics::PackedLane lane;
        std::vector<std::uint8_t> cost;
    };

    /// lanes: one entry for each lane that has rows; each lane's value for a number must be below 256.
    /// Throws Failure for more lanes than the packed words hold.
    LaneRowsAvx2Of(const metrics::MetricsContext& context, const std::vector<LaneCosts>& lanes);

    /// As RecordRowsAvx2::costs: costs[j] = the cost of records[at[j]], at most 255, for every j below
    /// count rounded up to a multiple of 32; at must have room for as many places, and those past count
    /// are set to 0. Only where cpu::has(cpu::Feature::Avx2).
    void costs(const Record* records, std::uint16_t* at, std::size_t count, std::uint8_t* costs) const;

private:
    template <class> friend struct LaneRowsAvx2Work; // costs()'s work, in lanerowsavx2.cpp

    /// The widest lane looked up with shuffles: values below 64.
    static constexpr unsigned kNarrowWidth = 6;

    using Table64 = std::array<std::uint8_t, 64>;
    /// A table by number.
    using NumberTable = std::array<std::uint8_t, Shape::kNumbers>;

    /// A lane of at most kNarrowWidth bits: its bits in the sums of a table of m_parts.
    struct NarrowLane {
        std::size_t part = 0;
        unsigned offset = 0;
        unsigned width = 0;
        Table64 cost{};
    };
    /// A wider lane, whose parts are added in 16 bits.
    struct WideLane {
        NumberTable part{};             ///< by number
        std::vector<std::uint8_t> cost; ///< by value, and three more bytes for the 4-byte gather
    };

    /// One table for every lane of the packed words at most, 15.
    static constexpr std::size_t kMostParts = 16;

    std::vector<NumberTable> m_parts; ///< by number, the parts of narrow lanes, each in its bits
    std::vector<NarrowLane> m_narrow;
    std::vector<WideLane> m_wide;
};

/// The lane rows of the records of every game of at most 60 numbers.
using LaneRowsAvx2 = LaneRowsAvx2Of<SixNumberShape>;

} // namespace kw::filtration
