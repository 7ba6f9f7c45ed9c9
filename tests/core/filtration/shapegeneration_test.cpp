/*
 * Generates combinations into a scratch file, reads them back and compares them, record by record
 * and in order, with lists built here by plain recursion. Each case fills the generation
 * parameters and hands them to the fixture, which checks the selection before it generates, so a
 * refused selection shows up as a failure with its message. The second drum is covered in its
 * three modes, and in turn also under a golden condition, random draws and wheels. The last case
 * looks at the selection check alone, on both sides of its limits.
 */
#include "core/filtration/combinations/combinationreader.h"
#include "core/filtration/selection/generation.h"
#include "filtration/scratchfolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>

namespace kw::filtration {
namespace {

std::vector<int> poolOf(int first, int last)
{
    // Both ends belong to the pool: poolOf(61, 70) has 70 - 61 + 1 = 10 numbers.
    std::vector<int> pool(static_cast<std::size_t>(last - first + 1));
    std::iota(pool.begin(), pool.end(), first);
    return pool;
}

/// Every k-number set of a pool in lexicographic order, written out as k nested loops would.
std::vector<MainNumbers> everyCombination(const std::vector<int>& pool, int k)
{
    std::vector<MainNumbers> all;
    // Holds the pool position chosen at each depth; deeper calls overwrite their own places only,
    // so the choices made further out stay valid.
    std::vector<std::size_t> at(static_cast<std::size_t>(k));
    // The lambda gets itself as an argument because it has no name to call inside its own body.
    const auto walk = [&](auto& self, std::size_t depth, std::size_t from) -> void {
        if (depth == at.size()) {
            MainNumbers numbers;
            for (const std::size_t p : at) {
                numbers.push_back(static_cast<std::uint8_t>(pool[p]));
            }
            all.push_back(numbers);
            return;
        }
        for (std::size_t p = from; p < pool.size(); ++p) {
            at[depth] = p;
            // Starting the next depth at p + 1 keeps positions ascending and distinct. If too few
            // positions are left, the loops run out before the full depth and add nothing.
            self(self, depth + 1, p + 1);
        }
    };
    walk(walk, 0, 0);
    return all;
}

/// The s-number picks of a second pool, ascending.
std::vector<SecondNumbers> everyPick(const std::vector<int>& pool, int s)
{
    std::vector<SecondNumbers> picks;
    // The picks inherit the lexicographic order: {2, 5, 7, 11} with s = 2 gives 6 picks, from {2,
    // 5} to {7, 11}. The tests in turn rely on that order for pick i.
    for (const MainNumbers& numbers : everyCombination(pool, s)) {
        SecondNumbers pick;
        for (const std::uint8_t n : numbers) {
            pick.push_back(n);
        }
        picks.push_back(pick);
    }
    return picks;
}

class ShapeGenerationTest : public ::testing::Test {
protected:
    // Runs check, generation and reading for one set of parameters and returns all records as a
    // single page. The caller's target is replaced by a file in the scratch folder, and later
    // calls in the same test use the same name. A refused selection adds a failure and returns an
    // empty list.
    std::vector<Record> generate(const GenerationParams& given)
    {
        GenerationParams params = given;
        params.target = m_folder.file("zhtemp.tmp");
        if (const Expected<void> checked = checkSelection(params); !checked) {
            ADD_FAILURE() << checked.message();
            return {};
        }
        const std::uint64_t written = generateCombinations(params);
        CombinationReader reader(params.target, params.layout());
        EXPECT_EQ(reader.recordCount(), written);
        // Pages count from 1. The page size is the number of records written, raised to 1 so that
        // an empty result does not ask for pages of size 0.
        return reader.readPage(1, static_cast<std::size_t>(std::max<std::uint64_t>(written, 1)));
    }

    // Belongs to the fixture, so each test works in a folder object of its own.
    test::ScratchFolder m_folder;
};

TEST_F(ShapeGenerationTest, AllOfFiveAndSevenNumbersIsTheDirectEnumeration)
{
    // The ten numbers give C(10, 5) = 252 and C(10, 7) = 120 combinations.
    for (const int k : {5, 7}) {
        SCOPED_TRACE(k);
        GenerationParams params;
        params.mainCount = k;
        params.ballCount = 50;
        params.pool = {2, 5, 9, 13, 20, 27, 31, 38, 44, 50};
        std::vector<Record> expected;
        for (const MainNumbers& numbers : everyCombination(params.pool, k)) {
            expected.push_back({numbers, {}});
        }
        EXPECT_EQ(generate(params), expected);
    }
}

TEST_F(ShapeGenerationTest, TheSecondPoolJoinsEveryInTurnOrAtRandom)
{
    GenerationParams params;
    params.mainCount = 5;
    params.ballCount = 69;
    params.pool = {3, 11, 24, 40, 62, 65, 69};
    // C(7, 5) = 21 main combinations; the second pool of four gives 4 picks for s = 1 and 6 for s
    // = 2, so the mode Every writes 84 and then 126 records.
    const std::vector<MainNumbers> mains = everyCombination(params.pool, 5);
    for (const int s : {1, 2}) {
        SCOPED_TRACE(s);
        params.second = {s, 12, {2, 5, 7, 11}, SecondDrumMode::Every};
        const std::vector<SecondNumbers> picks = everyPick(params.second.pool, s);

        // Every: each main combination once with each pick, the picks innermost.
        std::vector<Record> every;
        for (const MainNumbers& main : mains) {
            for (const SecondNumbers& pick : picks) {
                every.push_back({main, pick});
            }
        }
        EXPECT_EQ(generate(params), every);

        // In turn: combination i with pick i mod P.
        params.second.mode = SecondDrumMode::Cycle;
        std::vector<Record> cycle;
        for (std::size_t i = 0; i < mains.size(); ++i) {
            // With 4 picks, combination 4 starts again at pick 0, and the last one, 20, gets pick
            // 0 as well. The 21 combinations don't divide evenly by 4 or 6, so the last round is
            // cut short.
            cycle.push_back({mains[i], picks[i % picks.size()]});
        }
        EXPECT_EQ(generate(params), cycle);

        // At random: each main combination once, with a pick of the pool, every pick turning up.
        params.second.mode = SecondDrumMode::Random;
        std::set<std::vector<std::uint8_t>> seen;
        // One run has just 21 picks and could miss one of the 6; twenty runs give 420 chances for
        // each to turn up.
        for (int run = 0; run < 20; ++run) {
            const std::vector<Record> random = generate(params);
            // Must stop the test on a mismatch, since the loop below indexes mains with the
            // positions of the generated records.
            ASSERT_EQ(random.size(), mains.size());
            for (std::size_t i = 0; i < random.size(); ++i) {
                EXPECT_EQ(random[i].numbers, mains[i]);
                EXPECT_NE(std::find(picks.begin(), picks.end(), random[i].second), picks.end());
                seen.insert({random[i].second.begin(), random[i].second.end()});
            }
        }
        // Every pick seen was looked up in the list above, so equal sizes mean that none of the
        // list is missing.
        EXPECT_EQ(seen.size(), picks.size());
    }
}

TEST_F(ShapeGenerationTest, InTurnCountsTheCombinationsThatTheGoldenConditionKeeps)
{
    GenerationParams params;
    params.mode = SelectionMode::GoldenNum;
    params.mainCount = 7;
    params.ballCount = 50;
    params.pool = poolOf(1, 10);
    params.golden = *GoldenCondition::parse("01,02|2-2");
    params.second = {1, 3, {1, 2, 3}, SecondDrumMode::Cycle};
    std::vector<Record> expected;
    for (const MainNumbers& main : everyCombination(params.pool, 7)) {
        // The numbers are ascending, so a combination holds both 1 and 2 exactly when they are its
        // first two.
        if (main[0] == 1 && main[1] == 2) {
            // The size before the insertion is the count of combinations kept so far: the first
            // gets 1, the fourth gets 1 again. Combinations that the condition drops don't advance
            // the turn.
            const auto pick = static_cast<std::uint8_t>(expected.size() % 3 + 1);
            expected.push_back({main, {pick}});
        }
    }
    ASSERT_EQ(expected.size(), 56u); // C(8, 5)
    EXPECT_EQ(generate(params), expected);
}

TEST_F(ShapeGenerationTest, RandomDrawsAndWheelsTakeTheShapeOfTheGame)
{
    GenerationParams params;
    params.mode = SelectionMode::RandomDraws;
    params.mainCount = 6;
    params.ballCount = 90;
    params.drawCount = 300;
    params.second = {1, 90, poolOf(1, 90), SecondDrumMode::Cycle};
    const std::vector<Record> drawn = generate(params);
    ASSERT_EQ(drawn.size(), 300u);
    std::set<int> seen;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Record& record = drawn[i];
        ASSERT_EQ(record.numbers.size(), 6u);
        // Sorted and without equal neighbours means strictly ascending, so the first and last
        // number bound all the others in the range checks below.
        EXPECT_TRUE(std::is_sorted(record.numbers.begin(), record.numbers.end()));
        EXPECT_EQ(std::adjacent_find(record.numbers.begin(), record.numbers.end()), record.numbers.end());
        EXPECT_GE(record.numbers.front(), 1);
        EXPECT_LE(record.numbers.back(), 90);
        seen.insert(record.numbers.begin(), record.numbers.end());
        // The second pool has 90 numbers: record 0 gets 1, record 89 gets 90 and record 90 starts
        // again at 1.
        EXPECT_EQ(record.second, (SecondNumbers{static_cast<std::uint8_t>(i % 90 + 1)}));
    }
    EXPECT_GT(*seen.rbegin(), 60) << "numbers above 60 are drawn";

    // The six-number wheels serve a game of six of 90; the wheels of other shapes have tables of
    // their own sizes.
    params.mode = SelectionMode::Wheel;
    params.pool = poolOf(61, 70);
    // A wheel item names places in the pool, two digits each: place 05 of 61..70 is 65, so the
    // second item becomes 65..70. Being the second record, it takes pick 2.
    params.wheelItems = {"010203040506", "050607080910"};
    const std::vector<Record> wheel = generate(params);
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(wheel[1], (Record{{65, 66, 67, 68, 69, 70}, {2}}));
    params.mainCount = 5;
    params.wheelItems = {"0102030405", "0607080910"};
    EXPECT_EQ(generate(params)[1], (Record{{66, 67, 68, 69, 70}, {2}}));
    EXPECT_EQ(wheelPoolMessage(6), kWheelPoolMessage);
    // Each tuple is a main count with the smallest and largest pool its wheels take. One number
    // above the largest is refused, and both limits themselves are accepted.
    for (const auto& [mainCount, smallest, largest] : {std::tuple{5, 6, 30}, std::tuple{7, 8, 30}}) {
        params.mainCount = mainCount;
        params.pool = poolOf(1, largest + 1);
        EXPECT_EQ(checkSelection(params).message(), wheelPoolMessage(mainCount));
        for (const int poolSize : {smallest, largest}) {
            params.pool = poolOf(1, poolSize);
            EXPECT_TRUE(checkSelection(params)) << mainCount << " " << poolSize;
        }
    }
    EXPECT_EQ(wheelPoolMessage(7), "Please select 8-30 numbers when using a wheel.");
}

TEST_F(ShapeGenerationTest, APoolNeedsKPlusOneNumbersAndASecondPoolS)
{
    GenerationParams params;
    params.target = m_folder.file("zhtemp.tmp");
    params.ballCount = 50;
    const struct {
        int mainCount;
        int poolSize;
        std::string message;
    } cases[] = {
        {5, 5, "The count of selected numbers shouldn't be less than 6. "},
        {6, 6, std::string(kPoolTooSmallMessage)},
        {7, 7, "The count of selected numbers shouldn't be less than 8. "},
    };
    // For each main count K, a pool of K numbers is refused and one more number is enough.
    for (const auto& c : cases) {
        params.mainCount = c.mainCount;
        params.pool = poolOf(1, c.poolSize);
        EXPECT_EQ(checkSelection(params).message(), c.message);
        params.pool = poolOf(1, c.poolSize + 1);
        EXPECT_TRUE(checkSelection(params)) << c.mainCount;
    }
    // The loop leaves seven main numbers with a valid pool of eight, so the messages that follow
    // come from the second drum alone.
    params.second = {2, 12, {5}, SecondDrumMode::Cycle};
    EXPECT_EQ(checkSelection(params).message(),
              "The count of selected numbers of the second drum shouldn't be less than 2.");
    // Now the count is right, but 13 lies beyond a drum of 12.
    params.second.pool = {5, 13};
    EXPECT_EQ(checkSelection(params).message(),
              "The second pool must hold distinct ascending numbers of the second drum.");
}

} // namespace
} // namespace kw::filtration
