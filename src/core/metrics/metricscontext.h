#pragma once

#include "core/metrics/drawmetrics.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kw::metrics {

/// A field of a packed word: `width` bits from bit `shift` on.
struct PackedLane {
    unsigned shift = 0;
    unsigned width = 0;

    friend constexpr bool operator==(const PackedLane&, const PackedLane&) = default;
};

// The additive attributes of one number packed into one 64-bit word. Adding the words of six numbers
// adds every field at once; each field is wide enough for its largest six-number total, so no field
// carries into the next one. These are the lanes of six numbers of at most 63 (and of five); the
// metric table names them.
inline constexpr PackedLane kSumLane{0, 9}; // at most 55+56+...+60 = 345
inline constexpr PackedLane kOddLane{9, 3};
inline constexpr PackedLane kBigLane{12, 3};
inline constexpr PackedLane kPrimeLane{15, 3};
inline constexpr PackedLane kType0Lane{18, 3};
inline constexpr PackedLane kType1Lane{21, 3};
inline constexpr PackedLane kType2Lane{24, 3};
inline constexpr PackedLane kSmallBandLane{27, 3};
inline constexpr PackedLane kMiddleBandLane{30, 3};
inline constexpr PackedLane kLargeBandLane{33, 3};
inline constexpr PackedLane kRemainder3Lane{36, 4};  // at most 12
inline constexpr PackedLane kRemainder4Lane{40, 5};  // at most 18
inline constexpr PackedLane kRemainder5Lane{45, 5};  // at most 24
inline constexpr PackedLane kRemainder6Lane{50, 5};  // at most 30
inline constexpr PackedLane kRemainder10Lane{55, 6}; // at most 54

/// The lanes of the packed words, in the order in which they lie.
enum class LaneId {
    Sum,
    Odd,
    Big,
    Prime,
    Type0,
    Type1,
    Type2,
    SmallBand,
    MiddleBand,
    LargeBand,
    Remainder3,
    Remainder4,
    Remainder5,
    Remainder6,
    Remainder10,
};
inline constexpr std::size_t kLaneCount = 15;

/// Where each lane lies in a packed word.
struct LaneLayout {
    std::array<PackedLane, kLaneCount> lanes{};

    constexpr PackedLane operator[](LaneId id) const { return lanes[static_cast<std::size_t>(id)]; }
    /// The lane that lies where `lane` lies in the layout of six numbers, in this layout.
    constexpr PackedLane sameAs(PackedLane sixNumberLane) const;
    friend constexpr bool operator==(const LaneLayout&, const LaneLayout&) = default;
};

/// The lanes above, for up to six numbers of at most 63.
inline constexpr LaneLayout kSixNumberLanes{{kSumLane, kOddLane, kBigLane, kPrimeLane, kType0Lane, kType1Lane,
                                             kType2Lane, kSmallBandLane, kMiddleBandLane, kLargeBandLane,
                                             kRemainder3Lane, kRemainder4Lane, kRemainder5Lane,
                                             kRemainder6Lane, kRemainder10Lane}};

/// The lanes of every other shape, 63 bits: the sum of up to seven numbers of up to 90 (at most 609)
/// in 10 bits, the remainder-6 sum of seven numbers (at most 35) in 6; the counts, up to 7, in 3 each.
inline constexpr LaneLayout kAnyShapeLanes{{{{0, 10},
                                             {10, 3},
                                             {13, 3},
                                             {16, 3},
                                             {19, 3},
                                             {22, 3},
                                             {25, 3},
                                             {28, 3},
                                             {31, 3},
                                             {34, 3},
                                             {37, 4},
                                             {41, 5},
                                             {46, 5},
                                             {51, 6},
                                             {57, 6}}}};

constexpr PackedLane LaneLayout::sameAs(PackedLane sixNumberLane) const
{
    for (std::size_t i = 0; i < kLaneCount; ++i) {
        if (kSixNumberLanes.lanes[i] == sixNumberLane) {
            return lanes[i];
        }
    }
    return sixNumberLane;
}

/// The units digits of one number packed the same way: the 3-bit field 3d counts the digit d (at most 7).
inline constexpr unsigned kUnitsFieldWidth = 3;

/// Per-game look-up tables from which the single-metric functions of fastmetrics.h compute one metric
/// of a combination with a few mask operations and table reads. Built once per game (once per filter
/// run); never changed afterwards, so any number of threads may read one context at the same time.
///
/// Bit n of a number mask stands for the number n (bits 1..60 are used). The per-number tables have an
/// entry for every byte value, so a record byte indexes them without a range check (entries above 60
/// are 0, and above 90 in the layout of any shape).
struct MetricsContext {
    /// The tables of a game of ballCount numbers whose words are packed in the given layout.
    explicit MetricsContext(int ballCount, const LaneLayout& layout = kSixNumberLanes);

    Boundaries bounds;
    LaneLayout layout;
    std::uint64_t oddMask = 0;
    std::uint64_t bigMask = 0;   ///< numbers greater than H
    std::uint64_t primeMask = 0; ///< the listed primes, 1 included
    std::array<std::uint64_t, 3> residueMask{};
    std::uint64_t smallBandMask = 0;
    std::uint64_t middleBandMask = 0;
    std::uint64_t largeBandMask = 0;
    std::array<std::uint64_t, 10> unitsMask{};    ///< unitsMask[d]: numbers n with n mod 10 = d
    std::array<std::uint64_t, 256> packed{};      ///< packed[n]: the additive attributes of n (lanes above)
    std::array<std::uint16_t, 256> unitsBit{};    ///< unitsBit[n] = 1 << (n mod 10)
    std::array<std::uint32_t, 256> unitsPacked{}; ///< unitsPacked[n] = 1 << (3 x (n mod 10))
};

} // namespace kw::metrics
