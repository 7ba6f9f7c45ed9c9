#include "core/filtration/wheels/sixsubsetindex.h"
#include "core/model/failure.h"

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

std::set<std::uint32_t> sharingAtLeast(const SixSubsetIndex& index,
                                       const std::vector<SixSubsetIndex::Subset>& subsets,
                                       std::uint64_t centre, int shared)
{
    std::set<std::uint32_t> ranks;
    for (const auto& other : subsets) {
        if (std::popcount(centre & SixSubsetIndex::mask(other)) >= shared) {
            ranks.insert(index.rank(other));
        }
    }
    return ranks;
}

TEST(SixSubsetIndex, BallHoldsExactlyTheSubsetsSharingTheGuarantee)
{
    const int poolSize = 10;
    const auto subsets = allSubsetsInOrder(poolSize);
    for (int guarantee = SixSubsetIndex::kMinGuarantee; guarantee <= SixSubsetIndex::kMaxGuarantee;
         ++guarantee) {
        const SixSubsetIndex index(poolSize, guarantee);
        for (const auto& centre : {subsets.front(), subsets[37], subsets[123], subsets.back()}) {
            std::vector<std::uint32_t> visited;
            index.forEachInBall(centre, [&](std::uint32_t rank, std::uint64_t bits) {
                visited.push_back(rank);
                EXPECT_EQ(bits, SixSubsetIndex::mask(index.unrank(rank)));
                EXPECT_EQ(index.rankOfMask(bits), rank);
            });
            ASSERT_EQ(visited.size(), static_cast<std::size_t>(index.ballSize()))
                << "guarantee " << guarantee;
            EXPECT_EQ(visited.front(), index.rank(centre));
            EXPECT_EQ(std::set<std::uint32_t>(visited.begin(), visited.end()),
                      sharingAtLeast(index, subsets, SixSubsetIndex::mask(centre), guarantee));
        }
    }
    EXPECT_THROW(SixSubsetIndex(10, 2), kw::Failure);
    EXPECT_THROW(SixSubsetIndex(10, 6), kw::Failure);
}

TEST(SixSubsetIndex, LeavingBallIsWhatASwapTakesOutOfReach)
{
    const int poolSize = 11;
    const auto subsets = allSubsetsInOrder(poolSize);
    const SixSubsetIndex::Subset ticket{2, 3, 5, 7, 8, 11};
    const int leaving = 5 - 1;
    const int joining = 9 - 1;
    const std::uint64_t before = SixSubsetIndex::mask(ticket);
    const std::uint64_t kept = before & ~(std::uint64_t{1} << leaving);
    const std::uint64_t after = kept | (std::uint64_t{1} << joining);
    for (int guarantee = SixSubsetIndex::kMinGuarantee; guarantee <= SixSubsetIndex::kMaxGuarantee;
         ++guarantee) {
        const SixSubsetIndex index(poolSize, guarantee);
        std::set<std::uint32_t> expected = sharingAtLeast(index, subsets, before, guarantee);
        for (const std::uint32_t rank : sharingAtLeast(index, subsets, after, guarantee)) {
            expected.erase(rank);
        }
        std::multiset<std::uint32_t> visited;
        index.forEachLeavingBall(kept, leaving, joining, [&](std::uint32_t rank, std::uint64_t bits) {
            visited.insert(rank);
            EXPECT_EQ(index.rankOfMask(bits), rank);
        });
        EXPECT_EQ(std::set<std::uint32_t>(visited.begin(), visited.end()), expected)
            << "guarantee " << guarantee;
        EXPECT_EQ(visited.size(), expected.size()) << "a subset visited twice";
    }
}

} // namespace
} // namespace kw::filtration
