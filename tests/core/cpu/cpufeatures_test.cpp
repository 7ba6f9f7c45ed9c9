/*
 * Checks that has and choose answer as if the processor had no vector instructions while any
 * PortableOnly lives, and as before once the last is gone.
 */
#include "core/cpu/cpufeatures.h"

#include <gtest/gtest.h>

namespace kw::cpu {
namespace {

// Differs from portablePath only in its result, which tells which function choose returned.
int vectorPath()
{
    return 1;
}

int portablePath()
{
    return 2;
}

TEST(CpuFeatures, PortableOnlyTurnsEveryVectorPathOffUntilTheLastOneEnds)
{
    const bool avx2 = has(Feature::Avx2);
    const bool popcnt = has(Feature::Popcnt);
    // Every processor with AVX2 has the population count.
    EXPECT_TRUE(!avx2 || popcnt);
    EXPECT_EQ(choose(Feature::Avx2, vectorPath, portablePath)(), avx2 ? 1 : 2);
    {
        const PortableOnly outer;
        {
            const PortableOnly inner;
            EXPECT_FALSE(has(Feature::Avx2));
        }
        // The inner scope has ended but the outer one lives on.
        EXPECT_FALSE(has(Feature::Avx2));
        EXPECT_FALSE(has(Feature::Popcnt));
        EXPECT_EQ(choose(Feature::Avx2, vectorPath, portablePath)(), 2);
        EXPECT_EQ(choose(Feature::Popcnt, vectorPath, portablePath)(), 2);
    }
    EXPECT_EQ(has(Feature::Avx2), avx2);
    EXPECT_EQ(has(Feature::Popcnt), popcnt);
}

} // namespace
} // namespace kw::cpu
