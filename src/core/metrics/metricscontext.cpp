#include "core/metrics/metricscontext.h"

namespace kw::metrics {

namespace {

constexpr std::uint64_t inLane(PackedLane lane, unsigned value)
{
    return std::uint64_t{value} << lane.shift;
}

} // namespace

MetricsContext::MetricsContext(int ballCount) : bounds(boundariesFor(ballCount))
{
    const int largeFrom = bounds.ballCount - bounds.band + 1;
    // Numbers above N never occur in a valid combination; they are classified by the same rules as
    // computeMetrics uses, so both agree on any input.
    for (unsigned n = 1; n <= kMaxBallCount; ++n) {
        const std::uint64_t bit = std::uint64_t{1} << n;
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
        packed[n] =
            inLane(kSumLane, n) | inLane(kOddLane, odd) | inLane(kBigLane, big) | inLane(kPrimeLane, prime) |
            inLane(kType0Lane, n % 3 == 0) | inLane(kType1Lane, n % 3 == 1) | inLane(kType2Lane, n % 3 == 2) |
            inLane(kSmallBandLane, small) | inLane(kMiddleBandLane, middle) | inLane(kLargeBandLane, large) |
            inLane(kRemainder3Lane, n % 3) | inLane(kRemainder4Lane, n % 4) | inLane(kRemainder5Lane, n % 5) |
            inLane(kRemainder6Lane, n % 6) | inLane(kRemainder10Lane, n % 10);
    }
}

} // namespace kw::metrics
