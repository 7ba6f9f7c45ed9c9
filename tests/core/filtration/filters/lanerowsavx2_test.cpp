#include "core/cpu/cpufeatures.h"
#include "core/filtration/combinations/subsetenumerator.h"
#include "core/filtration/filters/lanerowsavx2.h"
#include "core/metrics/fastmetrics.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace kw::filtration {
namespace {

/// Every combination of 1..24, and of a pool spread over 1..60 with the largest sums.
std::vector<Combination> records()
{
    std::vector<Combination> all;
    SubsetEnumerator<6>::upTo(24).forEach([&all](const Combination& c) { all.push_back(c); });
    const std::array<int, 20> spread{1,  2,  7,  11, 13, 17, 23, 29, 30, 31,
                                     37, 41, 43, 47, 53, 55, 56, 58, 59, 60};
    SubsetEnumerator<6>(spread).forEach([&all](const Combination& c) { all.push_back(c); });
    return all;
}

/// The costs LaneRowsAvx2 finds for each record, a batch of 256 at a time, the places taken in
/// reverse so that they are not in order.
std::vector<int> costsOf(const LaneRowsAvx2& rows, const std::vector<Combination>& all)
{
    std::vector<int> found;
    std::array<std::uint16_t, 256> at{};
    std::array<std::uint8_t, 256> costs{};
    for (std::size_t start = 0; start < all.size(); start += at.size()) {
        const std::size_t count = std::min(at.size(), all.size() - start);
        for (std::size_t j = 0; j < count; ++j) {
            at[j] = static_cast<std::uint16_t>(count - 1 - j);
        }
        rows.costs(all.data() + start, at.data(), count, costs.data());
        for (std::size_t j = 0; j < count; ++j) {
            found.push_back(costs[count - 1 - j]);
        }
    }
    return found;
}

TEST(LaneRowsAvx2, EachLaneIsItsPackedSum)
{
    if (!cpu::has(cpu::Feature::Avx2)) {
        GTEST_SKIP() << "no AVX2";
    }
    const std::array<metrics::PackedLane, 15> lanes{
        metrics::kSumLane,        metrics::kOddLane,        metrics::kBigLane,
        metrics::kPrimeLane,      metrics::kType0Lane,      metrics::kType1Lane,
        metrics::kType2Lane,      metrics::kSmallBandLane,  metrics::kMiddleBandLane,
        metrics::kLargeBandLane,  metrics::kRemainder3Lane, metrics::kRemainder4Lane,
        metrics::kRemainder5Lane, metrics::kRemainder6Lane, metrics::kRemainder10Lane};
    // The costs of a lane by value: its value, or for the sum (past 255) its half and its lowest bit.
    const std::array<std::function<int(int)>, 3> costOfValue{[](int value) { return value; },
                                                             [](int value) { return value / 2; },
                                                             [](int value) { return value % 2; }};
    const metrics::MetricsContext context(60);
    const std::vector<Combination> all = records();
    for (std::size_t k = 0; k < lanes.size(); ++k) {
        for (const auto& cost : costOfValue) {
            SCOPED_TRACE(k);
            // Every lane has rows, so that the narrow ones share tables; only the k-th costs anything.
            std::vector<LaneRowsAvx2::LaneCosts> byLane;
            for (std::size_t other = 0; other < lanes.size(); ++other) {
                std::vector<std::uint8_t> costs(std::size_t{1} << lanes[other].width);
                for (std::size_t value = 0; value < costs.size() && other == k; ++value) {
                    costs[value] = static_cast<std::uint8_t>(std::min(cost(static_cast<int>(value)), 255));
                }
                byLane.push_back({lanes[other], costs});
            }
            const std::vector<int> found = costsOf(LaneRowsAvx2(context, byLane), all);
            for (std::size_t i = 0; i < all.size(); ++i) {
                const int value = metrics::fast::lane(metrics::fast::probe(context, all[i]), lanes[k]);
                ASSERT_EQ(found[i], std::min(cost(value), 255)) << i;
            }
        }
    }
}

} // namespace
} // namespace kw::filtration
