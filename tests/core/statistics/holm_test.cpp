/*
 * Checks holmAdjusted against values worked out by hand: unsorted p-values go in, and the adjusted
 * ones come back in the order of the input, not in sorted order.
 */
#include "core/statistics/holm.h"

#include <gtest/gtest.h>

namespace kw::statistics {
namespace {

TEST(HolmTest, EachValueTimesTheTestsLeftNeverBelowTheOneBefore)
{
    // Sorted: 0.005 x 4 = 0.02, 0.01 x 3 = 0.03, 0.03 x 2 = 0.06, 0.04 x 1 = 0.04 raised to 0.06.
    const std::vector<double> p{0.01, 0.04, 0.03, 0.005};
    const std::vector<double> adjusted = holmAdjusted(p);
    // 0.005 is the smallest value but stands last in the input, so its 0.02 is last here too.
    const std::vector<double> expected{0.03, 0.06, 0.06, 0.02};
    ASSERT_EQ(adjusted.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(adjusted[i], expected[i]) << i;
    }
}

TEST(HolmTest, CappedAtOneAndEqualValuesStayEqual)
{
    const std::vector<double> adjusted = holmAdjusted(std::vector<double>{0.5, 0.2, 0.2, 0.9, 0.001});
    // 0.001 x 5 = 0.005; 0.2 x 4 = 0.8; 0.2 x 3 = 0.6 raised to 0.8; 0.5 x 2 = 1; 0.9 raised to 1.
    const std::vector<double> expected{1, 0.8, 0.8, 1, 0.005};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(adjusted[i], expected[i]) << i;
    }
    // No tests give no adjusted values.
    EXPECT_TRUE(holmAdjusted({}).empty());
}

} // namespace
} // namespace kw::statistics
