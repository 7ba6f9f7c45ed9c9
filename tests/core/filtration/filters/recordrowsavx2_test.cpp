#include "core/cpu/cpufeatures.h"
#include "core/filtration/combinations/subsetenumerator.h"
#include "core/filtration/filters/recordrowsavx2.h"
#include "core/metrics/fastmetrics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace kw::filtration {
namespace {

using Costs = std::array<std::array<std::uint8_t, 64>, RecordRowsAvx2::kMetricCount>;

/// Every combination of 1..26, and of a pool spread over 1..60 with neighbours, equal units and
/// the widest spans.
std::vector<Combination> records()
{
    std::vector<Combination> all;
    SubsetEnumerator<6>::upTo(26).forEach([&all](const Combination& c) { all.push_back(c); });
    const std::array<int, 22> spread{1,  2,  3,  9,  10, 11, 19, 20, 21, 29, 30,
                                     31, 39, 40, 41, 49, 50, 51, 57, 58, 59, 60};
    SubsetEnumerator<6>(spread).forEach([&all](const Combination& c) { all.push_back(c); });
    return all;
}

/// The costs RecordRowsAvx2 finds for each record, a batch of 256 at a time.
std::vector<int> costsOf(const RecordRowsAvx2& rows, const std::vector<Combination>& all)
{
    std::vector<int> found;
    std::array<std::uint16_t, 256> at{};
    std::array<std::uint8_t, 256> costs{};
    for (std::size_t start = 0; start < all.size(); start += at.size()) {
        const std::size_t count = std::min(at.size(), all.size() - start);
        std::iota(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(count), std::uint16_t{0});
        rows.costs(all.data() + start, at.data(), count, costs.data());
        found.insert(found.end(), costs.begin(), costs.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return found;
}

TEST(RecordRowsAvx2, EachMetricIsItsFastFunction)
{
    if (!cpu::has(cpu::Feature::Avx2)) {
        GTEST_SKIP() << "no AVX2";
    }
    const metrics::MetricsContext context(60);
    const std::vector<Combination> all = records();
    for (std::size_t k = 0; k < RecordRowsAvx2::kMetricCount; ++k) {
        SCOPED_TRACE(k);
        // A cost of v for the value v: the cost is the value.
        Costs costs{};
        std::iota(costs[k].begin(), costs[k].end(), std::uint8_t{0});
        const std::vector<int> found = costsOf(RecordRowsAvx2(costs, 1U << k, nullptr, 0, {}), all);
        for (std::size_t i = 0; i < all.size(); ++i) {
            ASSERT_EQ(found[i], RecordRowsAvx2::kMetrics[k](metrics::fast::probe(context, all[i])))
                << int{all[i][0]} << " " << int{all[i][1]} << " " << int{all[i][2]} << " " << int{all[i][3]}
                << " " << int{all[i][4]} << " " << int{all[i][5]};
        }
    }
}

TEST(RecordRowsAvx2, AdvNumbersAndNumberUnitsCostWhatTheyFail)
{
    if (!cpu::has(cpu::Feature::Avx2)) {
        GTEST_SKIP() << "no AVX2";
    }
    const struct {
        const char* condition;
        std::vector<RecordRowsAvx2::UnitsTest> units;
    } cases[] = {
        {"01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18,19,20|1-4", {}},
        {"03,11,25|2-3;07,09|0-1;41,42,43,44,45,46,47,48,49,50,51,52|0-2", {{0b1111111111, 0b1111000, 1}}},
        {"", {{0b0000101010, 0b0001111, 1}, {0b0000000101, 0b0000111, 64}, {0b1100000000, 0b0000001, 1}}},
    };
    const metrics::MetricsContext context(60);
    const std::vector<Combination> all = records();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        const std::optional<GoldenCondition> condition = GoldenCondition::parse(c.condition);
        ASSERT_TRUE(condition);
        const std::vector<int> found =
            costsOf(RecordRowsAvx2(Costs{}, 0, condition->empty() ? nullptr : &*condition, 5, c.units), all);
        for (std::size_t i = 0; i < all.size(); ++i) {
            int expected = condition->matches(all[i]) ? 0 : 5;
            const unsigned digits =
                metrics::fast::numberUnits(context, metrics::fast::probe(context, all[i]));
            for (const RecordRowsAvx2::UnitsTest& test : c.units) {
                expected +=
                    ((test.allowedCounts >> std::popcount(digits & test.digits)) & 1U) == 0 ? test.cost : 0;
            }
            ASSERT_EQ(found[i], expected) << i;
        }
    }
}

} // namespace
} // namespace kw::filtration
