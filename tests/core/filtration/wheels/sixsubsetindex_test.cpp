#include "core/filtration/wheels/sixsubsetindex.h"

#include <bit>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace kw::filtration {
namespace {

std::vector<SixSubsetIndex::Subset> allSubsetsInOrder(int poolSize)
{
    std::vector<SixSubsetIndex::Subset> subsets;
    SixSubsetIndex::Subset s{};
    for (s[0] = 1; s[0] <= poolSize; ++s[0])
        for (s[1] = s[0] + 1; s[1] <= poolSize; ++s[1])
            for (s[2] = s[1] + 1; s[2] <= poolSize; ++s[2])
                for (s[3] = s[2] + 1; s[3] <= poolSize; ++s[3])
                    for (s[4] = s[3] + 1; s[4] <= poolSize; ++s[4])
                        for (s[5] = s[4] + 1; s[5] <= poolSize; ++s[5])
                            subsets.push_back(s);
    return subsets;
}

TEST(SixSubsetIndex, RanksEverySubsetOnceAndUnranksItBack)
{
    for (int poolSize : {6, 7, 11, 33}) {
        const SixSubsetIndex index(poolSize);
        const auto subsets = allSubsetsInOrder(poolSize);
        ASSERT_EQ(index.count(), subsets.size());
        std::vector<bool> seen(index.count(), false);
        for (const auto& subset : subsets) {
            const std::uint32_t rank = index.rank(subset);
            ASSERT_LT(rank, index.count());
            EXPECT_FALSE(seen[rank]) << "pool " << poolSize;
            seen[rank] = true;
            EXPECT_EQ(index.unrank(rank), subset);
        }
    }
}

TEST(SixSubsetIndex, BallHoldsExactlyTheSubsetsSharingFivePositions)
{
    const int poolSize = 10;
    const SixSubsetIndex index(poolSize);
    const auto subsets = allSubsetsInOrder(poolSize);
    for (const auto& centre : {subsets.front(), subsets[37], subsets[123], subsets.back()}) {
        std::set<std::uint32_t> expected;
        for (const auto& other : subsets) {
            if (std::popcount(SixSubsetIndex::mask(centre) & SixSubsetIndex::mask(other)) >= 5) {
                expected.insert(index.rank(other));
            }
        }
        std::vector<std::uint32_t> visited;
        index.forEachInBall(centre, [&](std::uint32_t rank, std::uint64_t bits) {
            visited.push_back(rank);
            EXPECT_EQ(bits, SixSubsetIndex::mask(index.unrank(rank)));
        });
        ASSERT_EQ(visited.size(), static_cast<std::size_t>(index.ballSize()));
        EXPECT_EQ(visited.front(), index.rank(centre));
        EXPECT_EQ(std::set<std::uint32_t>(visited.begin(), visited.end()), expected);
    }
}

} // namespace
} // namespace kw::filtration
