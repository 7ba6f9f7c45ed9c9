#include "core/filtration/combinations/subsetenumerator.h"
#include "core/model/combination.h"
#include "core/model/failure.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace kw::filtration {
namespace {

/// Every K-subset of the pool in lexicographic order of positions, found without the enumerator: the
/// bit masks of the right size, each turned into its positions, sorted.
template <std::size_t K>
std::vector<std::array<std::uint8_t, K>> expectedSubsets(const std::vector<int>& pool)
{
    std::vector<std::vector<std::size_t>> positions;
    for (std::uint32_t mask = 0; mask < (1U << pool.size()); ++mask) {
        if (std::popcount(mask) != static_cast<int>(K)) {
            continue;
        }
        std::vector<std::size_t> chosen;
        for (std::size_t p = 0; p < pool.size(); ++p) {
            if ((mask >> p) & 1U) {
                chosen.push_back(p);
            }
        }
        positions.push_back(chosen);
    }
    std::sort(positions.begin(), positions.end());
    std::vector<std::array<std::uint8_t, K>> subsets;
    for (const std::vector<std::size_t>& chosen : positions) {
        std::array<std::uint8_t, K> subset{};
        for (std::size_t i = 0; i < K; ++i) {
            subset[i] = static_cast<std::uint8_t>(pool[chosen[i]]);
        }
        subsets.push_back(subset);
    }
    return subsets;
}

/// Every window first..first + length - 1, also past the end, both one by one and run by run.
template <std::size_t K> void expectEveryWindow(const std::vector<int>& pool)
{
    using Subset = std::array<std::uint8_t, K>;
    const SubsetEnumerator<K> subsets(pool);
    const std::vector<Subset> all = expectedSubsets<K>(pool);
    ASSERT_EQ(subsets.count(), all.size());

    std::vector<Subset> whole;
    subsets.forEach([&whole](const Subset& s) { whole.push_back(s); });
    EXPECT_EQ(whole, all);

    const std::uint64_t total = all.size();
    for (std::uint64_t first = 0; first <= total + 1; ++first) {
        for (std::uint64_t length = 0; length <= total + 2 - first; ++length) {
            const auto from = static_cast<std::ptrdiff_t>(std::min(first, total));
            const auto to = static_cast<std::ptrdiff_t>(std::min(first + length, total));
            const std::vector<Subset> expected(all.begin() + from, all.begin() + to);

            std::vector<Subset> visited;
            subsets.forEach(first, length, [&visited](const Subset& s) { visited.push_back(s); });
            EXPECT_EQ(visited, expected) << "one by one from " << first << ", " << length;

            std::vector<Subset> byRuns;
            subsets.forEachRun(first, length, [&](const Subset& head, std::size_t begin, std::size_t end) {
                EXPECT_LT(begin, end) << "an empty run";
                for (std::size_t p = begin; p < end; ++p) {
                    Subset s = head;
                    s[K - 1] = subsets.number(p);
                    byRuns.push_back(s);
                }
            });
            EXPECT_EQ(byRuns, expected) << "by runs from " << first << ", " << length;
        }
    }
}

TEST(SubsetEnumeratorTest, EveryWindowOfTheLexicographicOrder)
{
    // Ascending and unordered pools, K from a single number to the whole pool.
    expectEveryWindow<1>({4, 8, 15, 16});
    expectEveryWindow<2>({1, 2, 3, 4, 5});
    expectEveryWindow<3>({9, 3, 7, 1, 5, 2});
    expectEveryWindow<4>({1, 2, 3, 4});
    expectEveryWindow<6>({1, 2, 3, 4, 5, 6, 7, 8, 9});
    expectEveryWindow<6>({2, 5, 9, 14, 20, 27, 33, 41, 44, 49});
}

TEST(SubsetEnumeratorTest, ARunHoldsTheSubsetsThatDifferOnlyInTheLastNumber)
{
    const SubsetEnumerator<3> subsets = SubsetEnumerator<3>::upTo(5);
    std::vector<std::tuple<std::uint8_t, std::uint8_t, std::size_t, std::size_t>> runs;
    subsets.forEachRun([&runs](const std::array<std::uint8_t, 3>& head, std::size_t begin, std::size_t end) {
        runs.emplace_back(head[0], head[1], begin, end);
    });
    const decltype(runs) expected{{1, 2, 2, 5}, {1, 3, 3, 5}, {1, 4, 4, 5},
                                  {2, 3, 3, 5}, {2, 4, 4, 5}, {3, 4, 4, 5}};
    EXPECT_EQ(runs, expected);

    // One by one, with the count so far after each of those runs.
    std::vector<std::uint64_t> afterRuns;
    std::uint64_t visited = 0;
    subsets.forEach([&visited](const std::array<std::uint8_t, 3>&) { ++visited; },
                    [&](std::uint64_t soFar) {
                        EXPECT_EQ(soFar, visited);
                        afterRuns.push_back(soFar);
                    });
    EXPECT_EQ(afterRuns, (std::vector<std::uint64_t>{3, 5, 6, 8, 9, 10}));
}

TEST(SubsetEnumeratorTest, APoolSmallerThanTheSubsetsHasNone)
{
    for (const int n : {0, 1, 5}) {
        const SubsetEnumerator<6> subsets = SubsetEnumerator<6>::upTo(n);
        EXPECT_EQ(subsets.count(), 0u) << n;
        int visited = 0;
        subsets.forEach([&visited](const Combination&) { ++visited; });
        subsets.forEachRun([&visited](const Combination&, std::size_t, std::size_t) { ++visited; });
        EXPECT_EQ(visited, 0) << n;
    }
}

TEST(SubsetEnumeratorTest, TheLargestGameStartsAndEndsWhereExpected)
{
    const SubsetEnumerator<6> subsets = SubsetEnumerator<6>::upTo(60);
    ASSERT_EQ(subsets.count(), 50'063'860u);
    std::vector<Combination> ends;
    const auto keep = [&ends](const Combination& c) { ends.push_back(c); };
    subsets.forEach(0, 2, keep);
    // {1, 2, 3, 4, 5, 60} is the 55th, {1, 2, 3, 4, 6, 7} the 56th; the last is {55, ..., 60}.
    subsets.forEach(54, 2, keep);
    subsets.forEach(subsets.count() - 1, 5, keep);
    const std::vector<Combination> expected{{1, 2, 3, 4, 5, 6},
                                            {1, 2, 3, 4, 5, 7},
                                            {1, 2, 3, 4, 5, 60},
                                            {1, 2, 3, 4, 6, 7},
                                            {55, 56, 57, 58, 59, 60}};
    EXPECT_EQ(ends, expected);
}

TEST(SubsetEnumeratorTest, RefusesAPoolOfMoreThanNinetyNumbers)
{
    const std::vector<int> pool(91, 1);
    EXPECT_THROW(SubsetEnumerator<6>{pool}, kw::Failure);
}

} // namespace
} // namespace kw::filtration
