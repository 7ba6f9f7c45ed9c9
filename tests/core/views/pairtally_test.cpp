#include "core/model/failure.h"
#include "core/views/pairs/paircolumns.h"
#include "core/views/pairs/pairtally.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

using kw::views::PairRow;
using kw::views::PairTableRequest;
using kw::views::tallyPairs;

namespace {

kw::Draw draw(kw::Combination numbers)
{
    kw::Draw made;
    made.numbers = numbers;
    return made;
}

const PairRow& rowOf(const std::vector<PairRow>& rows, std::array<int, 3> numbers)
{
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const PairRow& row) { return row.numbers == numbers; });
    if (it == rows.end()) {
        throw kw::Failure("no such row");
    }
    return *it;
}

/// The figures of one set counted the plain way: which draws hold it, then the runs between them.
PairRow countedByHand(const kw::DrawList& newestFirst, const PairRow& set)
{
    std::vector<int> positions; // 1 = the newest draw
    for (std::size_t d = 0; d < newestFirst.size(); ++d) {
        const auto& numbers = newestFirst[d].numbers;
        const bool holds = std::all_of(set.numbers.begin(), set.numbers.begin() + set.size, [&](int n) {
            return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
        });
        if (holds) {
            positions.push_back(static_cast<int>(d) + 1);
        }
    }
    const int draws = static_cast<int>(newestFirst.size());
    PairRow counted = set;
    counted.amount = static_cast<int>(positions.size());
    counted.nowMiss = positions.empty() ? draws : positions.front() - 1;
    counted.maxMiss = positions.empty() ? draws : draws - positions.back();
    for (std::size_t i = 1; i < positions.size(); ++i) {
        counted.maxMiss = std::max(counted.maxMiss, positions[i] - positions[i - 1] - 1);
    }
    return counted;
}

} // namespace

TEST(PairTally, CountsHandMadeDrawsAndTheirAbsences)
{
    // Newest first: 1-2 is in the newest and the third draw, 1-2-3 only in the third.
    const kw::DrawList draws{draw({1, 2, 7, 8, 9, 10}), draw({3, 4, 5, 6, 7, 8}), draw({1, 2, 3, 4, 5, 6}),
                             draw({5, 6, 7, 8, 9, 10})};
    const auto pairs = tallyPairs(draws, {10, 2, 0});
    ASSERT_EQ(pairs.size(), 45u);
    EXPECT_EQ(pairs.front().numbers, (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(pairs.back().numbers, (std::array<int, 3>{9, 10, 0}));
    const PairRow& oneTwo = rowOf(pairs, {1, 2, 0});
    EXPECT_EQ(oneTwo.amount, 2);
    EXPECT_EQ(oneTwo.nowMiss, 0);
    EXPECT_EQ(oneTwo.maxMiss, 1); // between the two, and the one older draw
    const PairRow& sevenEight = rowOf(pairs, {7, 8, 0});
    EXPECT_EQ(sevenEight.amount, 3);
    EXPECT_EQ(sevenEight.maxMiss, 1);
    const PairRow& oneThree = rowOf(pairs, {1, 3, 0});
    EXPECT_EQ(oneThree.amount, 1);
    EXPECT_EQ(oneThree.nowMiss, 2);
    EXPECT_EQ(oneThree.maxMiss, 1); // the current absence does not count
    // C(8, 4) / C(10, 6) of the 4 draws.
    EXPECT_DOUBLE_EQ(oneTwo.expected, 4.0 * 70 / 210);

    const auto triples = tallyPairs(draws, {10, 3, 0});
    ASSERT_EQ(triples.size(), 120u);
    const PairRow& oneTwoThree = rowOf(triples, {1, 2, 3});
    EXPECT_EQ(oneTwoThree.amount, 1);
    EXPECT_EQ(oneTwoThree.nowMiss, 2);
    EXPECT_EQ(oneTwoThree.maxMiss, 1);
    const PairRow& never = rowOf(triples, {1, 3, 10});
    EXPECT_EQ(never.amount, 0);
    EXPECT_EQ(never.nowMiss, 4);
    EXPECT_EQ(never.maxMiss, 4);
}

TEST(PairTally, AgreesWithAPlainCountOnARandomHistory)
{
    std::mt19937 random(2024);
    for (const int balls : {6, 12, 49}) {
        kw::DrawList draws;
        std::vector<int> numbers(static_cast<std::size_t>(balls));
        std::iota(numbers.begin(), numbers.end(), 1);
        for (int d = 0; d < 60; ++d) {
            std::shuffle(numbers.begin(), numbers.end(), random);
            kw::Combination drawn{};
            std::copy_n(numbers.begin(), 6, drawn.begin());
            std::sort(drawn.begin(), drawn.end());
            draws.push_back(draw(drawn));
        }
        for (const int size : {2, 3}) {
            for (const PairRow& row : tallyPairs(draws, {balls, size, 0})) {
                const PairRow counted = countedByHand(draws, row);
                ASSERT_EQ(row.amount, counted.amount) << kw::views::pairText(row);
                ASSERT_EQ(row.nowMiss, counted.nowMiss) << kw::views::pairText(row);
                ASSERT_EQ(row.maxMiss, counted.maxMiss) << kw::views::pairText(row);
            }
        }
    }
}

TEST(PairTally, TheExpectedCountsAddUpToTheSetsEachDrawHolds)
{
    const kw::DrawList draws(37, draw({1, 2, 3, 4, 5, 6}));
    for (const auto& [size, perDraw] : std::vector<std::pair<int, int>>{{2, 15}, {3, 20}}) {
        for (const int balls : {6, 42, 49, 60}) {
            double expected = 0;
            int amount = 0;
            for (const PairRow& row : tallyPairs(draws, {balls, size, 0})) {
                expected += row.expected;
                amount += row.amount;
            }
            EXPECT_NEAR(expected, perDraw * 37.0, 1e-6) << size << " of " << balls;
            EXPECT_EQ(amount, perDraw * 37) << size << " of " << balls;
        }
    }
}

TEST(PairTally, CompanionsAreTheRowsHoldingTheNumber)
{
    const kw::DrawList draws{draw({1, 2, 3, 4, 5, 6})};
    const auto pairs = tallyPairs(draws, {49, 2, 7});
    ASSERT_EQ(pairs.size(), 48u);
    EXPECT_EQ(pairs.front().numbers, (std::array<int, 3>{1, 7, 0}));
    EXPECT_EQ(pairs.back().numbers, (std::array<int, 3>{7, 49, 0}));
    EXPECT_EQ(tallyPairs(draws, {49, 3, 7}).size(), 48u * 47 / 2);
}

TEST(PairTally, AnEmptyRangeListsEverySetWithNothingExpected)
{
    const auto rows = tallyPairs({}, {49, 2, 0});
    ASSERT_EQ(rows.size(), 1176u);
    EXPECT_EQ(kw::views::pairsCsv({rows.front()}),
              "numbers,amount,expected,difference,nowmiss,maxmiss\n01-02,0,0.0000,0.0000,0,0\n");
}

TEST(PairTally, TheCsvWritesFourDecimalsAndTheNumbersWithTwoDigits)
{
    const kw::DrawList draws{draw({1, 2, 3, 4, 5, 6}), draw({7, 8, 9, 10, 11, 12})};
    const auto triples = tallyPairs(draws, {49, 3, 0});
    // 2 x C(46, 3) / C(49, 6) = 30360 / 13983816.
    EXPECT_EQ(kw::views::pairsCsv({triples.front()}),
              "numbers,amount,expected,difference,nowmiss,maxmiss\n01-02-03,1,0.0022,0.9978,0,1\n");
}

TEST(PairTally, RefusesWhatNoTableCanList)
{
    EXPECT_THROW(tallyPairs({}, {49, 4, 0}), kw::Failure);
    EXPECT_THROW(tallyPairs({}, {5, 2, 0}), kw::Failure);
    EXPECT_THROW(tallyPairs({}, {49, 2, 50}), kw::Failure);
}
