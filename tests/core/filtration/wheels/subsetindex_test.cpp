/*
 * Checks the numbering of k-number subsets, and the walks over neighbouring subsets, against plain
 * enumeration. allSubsetsInOrder writes out the subsets of a small pool, and sharingAtLeast
 * filters that list by counting common bits, so the expected sets owe nothing to the walks under
 * test. Ranks serve as the identity of a subset: results are gathered as sets of ranks and
 * compared whole. Masks hold number n at bit n - 1, which the swap test relies on when it builds
 * its own.
 */
#include "core/filtration/wheels/subsetindex.h"
#include "core/model/failure.h"

#include <bit>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace kw::filtration {
namespace {

/// Every k-subset of 1..poolSize in lexicographic order, written out by a plain walk.
std::vector<SubsetIndex::Subset> allSubsetsInOrder(int subsetSize, int poolSize)
{
    std::vector<SubsetIndex::Subset> subsets;
    std::vector<int> at(static_cast<std::size_t>(subsetSize));
    for (int i = 0; i < subsetSize; ++i) {
        at[static_cast<std::size_t>(i)] = i + 1;
    }
    for (;;) {
        SubsetIndex::Subset subset;
        for (const int p : at) {
            subset.push_back(static_cast<std::uint8_t>(p));
        }
        subsets.push_back(subset);
        int e = subsetSize - 1;
        // Place e can go no higher than poolSize - subsetSize + 1 + e, because the places after it
        // need larger numbers. For 5 of 6, {1,2,3,5,6} has places 4 and 3 at their limits 6 and 5,
        // so the walk stops at place 2, raises 3 to 4 and goes on with {1,2,4,5,6}.
        while (e >= 0 && at[static_cast<std::size_t>(e)] == poolSize - subsetSize + 1 + e) {
            --e;
        }
        if (e < 0) {
            return subsets;
        }
        ++at[static_cast<std::size_t>(e)];
        // Restarting the tail at its smallest ascending values keeps the order lexicographic and
        // skips no subset.
        for (int f = e + 1; f < subsetSize; ++f) {
            at[static_cast<std::size_t>(f)] = at[static_cast<std::size_t>(f - 1)] + 1;
        }
    }
}

TEST(SubsetIndex, RanksEverySubsetOnceAndUnranksItBack)
{
    struct Case {
        int subsetSize;
        int poolSize;
    };
    for (const Case c : {Case{6, 6}, Case{6, 7}, Case{6, 11}, Case{6, 33}, Case{5, 6}, Case{5, 30},
                         Case{7, 8}, Case{7, 22}}) {
        // No ball is walked here, so the guarantee only has to be one the constructor accepts,
        // which means below the subset size.
        const SubsetIndex index(c.subsetSize, c.poolSize, c.subsetSize - 1);
        const auto subsets = allSubsetsInOrder(c.subsetSize, c.poolSize);
        // Equal counts, ranks below the count and no rank seen twice together make the ranking one
        // to one. Nothing here demands that ranks follow the lexicographic order.
        ASSERT_EQ(index.count(), subsets.size());
        std::vector<bool> seen(index.count(), false);
        for (const auto& subset : subsets) {
            const std::uint32_t rank = index.rank(subset);
            // Must be an ASSERT: the rank indexes seen on the next line.
            ASSERT_LT(rank, index.count());
            EXPECT_FALSE(seen[rank]) << c.subsetSize << " of " << c.poolSize;
            seen[rank] = true;
            EXPECT_EQ(index.unrank(rank), subset);
            EXPECT_EQ(index.rankOfMask(SubsetIndex::mask(subset)), rank);
        }
    }
}

std::set<std::uint32_t> sharingAtLeast(const SubsetIndex& index,
                                       const std::vector<SubsetIndex::Subset>& subsets, std::uint64_t centre,
                                       int shared)
{
    std::set<std::uint32_t> ranks;
    for (const auto& other : subsets) {
        if (std::popcount(centre & SubsetIndex::mask(other)) >= shared) {
            ranks.insert(index.rank(other));
        }
    }
    return ranks;
}

TEST(SubsetIndex, BallHoldsExactlyTheSubsetsSharingTheGuarantee)
{
    const int poolSize = 10;
    for (int subsetSize = SubsetIndex::kMinSubsetSize; subsetSize <= SubsetIndex::kMaxSubsetSize;
         ++subsetSize) {
        const auto subsets = allSubsetsInOrder(subsetSize, poolSize);
        for (int guarantee = SubsetIndex::kMinGuarantee; guarantee < subsetSize; ++guarantee) {
            const SubsetIndex index(subsetSize, poolSize, guarantee);
            // Both ends of the order and two subsets in between. Seven of 10 numbers give only 120
            // subsets, so the remainder turns 123 into 3 there, while 37 fits every size.
            for (const auto& centre :
                 {subsets.front(), subsets[37], subsets[123 % subsets.size()], subsets.back()}) {
                std::vector<std::uint32_t> visited;
                index.forEachInBall(centre, [&](std::uint32_t rank, std::uint64_t bits) {
                    visited.push_back(rank);
                    EXPECT_EQ(bits, SubsetIndex::mask(index.unrank(rank)));
                    EXPECT_EQ(index.rankOfMask(bits), rank);
                });
                // The vector keeps repeats, so this size check together with the set comparison
                // below rules out double visits. For 6 of 10 with guarantee 5 the ball holds the
                // centre and 6 * 4 = 24 subsets with one number exchanged, 25 in all.
                ASSERT_EQ(visited.size(), static_cast<std::size_t>(index.ballSize()))
                    << subsetSize << " numbers, guarantee " << guarantee;
                // The walk must start with the centre itself.
                EXPECT_EQ(visited.front(), index.rank(centre));
                EXPECT_EQ(std::set<std::uint32_t>(visited.begin(), visited.end()),
                          sharingAtLeast(index, subsets, SubsetIndex::mask(centre), guarantee))
                    << subsetSize << " numbers, guarantee " << guarantee;
            }
        }
    }
    // Refused are a guarantee of 1, a guarantee equal to the subset size, a pool smaller than the
    // subset, and subset sizes of 8 and 4.
    EXPECT_THROW(SubsetIndex(6, 10, 1), kw::Failure);
    EXPECT_THROW(SubsetIndex(6, 10, 6), kw::Failure);
    EXPECT_THROW(SubsetIndex(5, 10, 5), kw::Failure);
    EXPECT_THROW(SubsetIndex(7, 6, 4), kw::Failure);
    EXPECT_THROW(SubsetIndex(8, 20, 4), kw::Failure);
    EXPECT_THROW(SubsetIndex(4, 20, 3), kw::Failure);
}

TEST(SubsetIndex, LeavingBallIsWhatASwapTakesOutOfReach)
{
    const int poolSize = 11;
    struct Case {
        SubsetIndex::Subset ticket;
        int leaving; ///< 0-based positions
        int joining;
    };
    for (const Case& c : {Case{{2, 3, 5, 7, 8, 11}, 5 - 1, 9 - 1}, Case{{1, 4, 5, 10, 11}, 4 - 1, 2 - 1},
                          Case{{1, 2, 3, 6, 7, 8, 9}, 9 - 1, 11 - 1}}) {
        const int subsetSize = static_cast<int>(c.ticket.size());
        const auto subsets = allSubsetsInOrder(subsetSize, poolSize);
        const std::uint64_t before = SubsetIndex::mask(c.ticket);
        const std::uint64_t kept = before & ~(std::uint64_t{1} << c.leaving);
        const std::uint64_t after = kept | (std::uint64_t{1} << c.joining);
        for (int guarantee = SubsetIndex::kMinGuarantee; guarantee < subsetSize; ++guarantee) {
            const SubsetIndex index(subsetSize, poolSize, guarantee);
            // What the swap loses is the old ball minus the new one. With 5 replaced by 9 in
            // {2,3,5,7,8,11} and guarantee 5, {1,2,3,5,7,8} falls from five shared numbers to four
            // and is lost, while {2,3,5,7,8,9} keeps five by gaining the 9.
            std::set<std::uint32_t> expected = sharingAtLeast(index, subsets, before, guarantee);
            for (const std::uint32_t rank : sharingAtLeast(index, subsets, after, guarantee)) {
                expected.erase(rank);
            }
            // A multiset, so that a subset reported twice still shows in the size after the set
            // comparison has passed.
            std::multiset<std::uint32_t> visited;
            index.forEachLeavingBall(kept, c.leaving, c.joining, [&](std::uint32_t rank, std::uint64_t bits) {
                visited.insert(rank);
                EXPECT_EQ(index.rankOfMask(bits), rank);
            });
            EXPECT_EQ(std::set<std::uint32_t>(visited.begin(), visited.end()), expected)
                << subsetSize << " numbers, guarantee " << guarantee;
            EXPECT_EQ(visited.size(), expected.size()) << "a subset visited twice";
        }
    }
}

} // namespace
} // namespace kw::filtration
