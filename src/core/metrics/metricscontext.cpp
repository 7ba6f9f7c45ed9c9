#include "core/metrics/metricscontext.h"

namespace kw::metrics {

namespace {

constexpr std::uint64_t inLane(PackedLane lane, unsigned value)
{
    return std::uint64_t{value} << lane.shift;
}

} // namespace

MetricsContext::MetricsContext(int ballCount, const LaneLayout& lanes)
    : bounds(boundariesFor(ballCount)), layout(lanes)
{
    const int largeFrom = bounds.ballCount - bounds.band + 1;
    const auto in = [&lanes](LaneId id, unsigned value) { return inLane(lanes[id], value); };
    // Numbers above N never occur in a valid combination; they are classified by the same rules as
    // computeMetrics uses, so both agree on any input.
    const unsigned largest = lanes == kSixNumberLanes ? kMaxBallCount : kMaxDrumBallCount;
    for (unsigned n = 1; n <= largest; ++n) {
        const std::uint64_t bit = n < 64 ? std::uint64_t{1} << n : 0;
        const bool odd = n % 2 == 1;
        const bool big = static_cast<int>(n) > bounds.big;
        const bool prime = isListedPrime(static_cast<int>(n));
        const bool small = static_cast<int>(n) <= bounds.band;
        const bool large = static_cast<int>(n) >= largeFrom && !small;
        const bool middle = !small && !large;
        oddMask |= odd ? bit : 0;
        bigMask |= big ? bit : 0;
        primeMask |= prime ? bit : 0;
        residueMask[n % 3] |= bit;
        smallBandMask |= small ? bit : 0;
        middleBandMask |= middle ? bit : 0;
        largeBandMask |= large ? bit : 0;
        unitsMask[n % 10] |= bit;
        unitsBit[n] = static_cast<std::uint16_t>(1u << (n % 10));
        unitsPacked[n] = std::uint32_t{1} << (kUnitsFieldWidth * (n % 10));
        using L = LaneId;
        packed[n] = in(L::Sum, n) | in(L::Odd, odd) | in(L::Big, big) | in(L::Prime, prime) |
                    in(L::Type0, n % 3 == 0) | in(L::Type1, n % 3 == 1) | in(L::Type2, n % 3 == 2) |
                    in(L::SmallBand, small) | in(L::MiddleBand, middle) | in(L::LargeBand, large) |
                    in(L::Remainder3, n % 3) | in(L::Remainder4, n % 4) | in(L::Remainder5, n % 5) |
                    in(L::Remainder6, n % 6) | in(L::Remainder10, n % 10);
    }
}

} // namespace kw::metrics
