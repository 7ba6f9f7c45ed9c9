#include "core/filtration/combinations/combinationwriter.h"
#include "core/filtration/combinations/replacingfile.h"
#include "core/filtration/selection/generation.h"
#include "core/filtration/selection/goldencondition.h"
#include "filtration/scratchfolder.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <sys/resource.h>

namespace kw::filtration {
namespace {

using test::readRecords;

std::vector<int> poolUpTo(int k)
{
    std::vector<int> pool(static_cast<std::size_t>(k));
    std::iota(pool.begin(), pool.end(), 1);
    return pool;
}

bool isAscendingWithin(const Combination& c, int ballCount)
{
    return c[0] >= 1 && c[5] <= ballCount && std::is_sorted(c.begin(), c.end()) &&
           std::adjacent_find(c.begin(), c.end()) == c.end();
}

/// A folder holding the combination file, with an earlier result in it.
class GenerationTest : public ::testing::Test {
protected:
    GenerationTest()
    {
        m_params.ballCount = 49;
        m_params.target = m_folder.file("zhtemp.tmp");
        m_params.currentResult = m_params.target;
        test::writeRecords(m_params.target, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
        m_params.shownCount = 2;
        m_before = test::fileBytes(m_params.target);
    }

    Expected<std::uint64_t> run()
    {
        m_percents.clear();
        return attempt([this] {
            return generateCombinations(m_params, [this](int percent) { m_percents.push_back(percent); });
        });
    }

    void expectPreviousResultUntouched() const
    {
        EXPECT_EQ(test::fileBytes(m_params.target), m_before);
        EXPECT_EQ(m_folder.names(), std::vector<std::string>{m_params.target.filename().string()});
    }

    test::ScratchFolder m_folder;
    GenerationParams m_params;
    std::string m_before;
    std::vector<int> m_percents;
};

TEST_F(GenerationTest, AllEnumeratesPositionsInLexicographicOrder)
{
    m_params.pool = poolUpTo(7);
    const Expected<std::uint64_t> result = run();
    ASSERT_TRUE(result) << result.message();
    EXPECT_EQ(*result, 7u);
    const std::vector<Combination> expected{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7},
                                            {1, 2, 3, 5, 6, 7}, {1, 2, 4, 5, 6, 7}, {1, 3, 4, 5, 6, 7},
                                            {2, 3, 4, 5, 6, 7}};
    EXPECT_EQ(readRecords(m_params.target), expected);
}

TEST_F(GenerationTest, EnumerationMapsPositionsToThePoolAndReportsRisingPercents)
{
    m_params.mode = SelectionMode::Random;
    m_params.pool = {2, 5, 9, 14, 20, 27, 33, 41, 44, 49};
    const Expected<std::uint64_t> result = run();
    ASSERT_TRUE(result) << result.message();
    const std::vector<Combination> records = readRecords(m_params.target);
    ASSERT_EQ(records.size(), 210u);
    EXPECT_EQ(records.front(), (Combination{2, 5, 9, 14, 20, 27}));
    EXPECT_EQ(records[1], (Combination{2, 5, 9, 14, 20, 33}));
    EXPECT_EQ(records.back(), (Combination{20, 27, 33, 41, 44, 49}));
    EXPECT_TRUE(std::is_sorted(records.begin(), records.end()));
    ASSERT_FALSE(m_percents.empty());
    EXPECT_EQ(m_percents.front(), 0);
    EXPECT_EQ(m_percents.back(), 97);
    EXPECT_TRUE(std::is_sorted(m_percents.begin(), m_percents.end()));
}

TEST_F(GenerationTest, ALargePoolWritesEveryCombinationOnceInOrder)
{
    // C(30,6) = 593,775 records: more than one block, so the writing thread takes part.
    m_params.pool = poolUpTo(30);
    const Expected<std::uint64_t> result = run();
    ASSERT_TRUE(result) << result.message();
    EXPECT_EQ(*result, 593'775u);
    const std::vector<Combination> records = readRecords(m_params.target);
    ASSERT_EQ(records.size(), 593'775u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        ASSERT_TRUE(isAscendingWithin(records[i], 30)) << i;
        ASSERT_TRUE(i == 0 || records[i - 1] < records[i]) << i;
    }
}

TEST_F(GenerationTest, AWriteFailureMidwayKeepsThePreviousResult)
{
    // The system refuses to grow a file past 1 MB, as a full disk would refuse.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1 << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    m_params.pool = poolUpTo(30);
    const Expected<std::uint64_t> result = run();

    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message().find("File too large"), std::string::npos) << result.message();
    expectPreviousResultUntouched();
}

struct RefusalCase {
    const char* name;
    SelectionMode mode;
    int poolSize;
    bool inResults;
    int drawCount;
    std::string_view message;
};

class GenerationRefusalTest : public GenerationTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(GenerationRefusalTest, IsRefusedWithoutTouchingTheCombinationFile)
{
    const RefusalCase c = GetParam();
    m_params.mode = c.mode;
    m_params.pool = poolUpTo(c.poolSize);
    m_params.inResults = c.inResults;
    m_params.drawCount = c.drawCount;

    const Expected<void> checked = checkSelection(m_params);
    EXPECT_FALSE(checked);
    EXPECT_EQ(checked.message(), c.message);
    expectPreviousResultUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, GenerationRefusalTest,
    ::testing::Values(
        RefusalCase{"SixNumbers", SelectionMode::All, 6, false, 20, kPoolTooSmallMessage},
        RefusalCase{"SixForWheel", SelectionMode::Wheel, 6, false, 20, kPoolTooSmallMessage},
        RefusalCase{"MoreDrawsThanShown", SelectionMode::RandomDraws, 0, true, 3, kResultTooSmallMessage},
        RefusalCase{"InResultsInAnyMode", SelectionMode::All, 10, true, 3, kResultTooSmallMessage},
        RefusalCase{"WheelOf34", SelectionMode::Wheel, 34, false, 20, kWheelPoolMessage},
        RefusalCase{"PoolBeyondTheGame", SelectionMode::All, 50, false, 20,
                    "The pool must hold distinct ascending numbers of the game."}),
    [](const ::testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

TEST_F(GenerationTest, PoolTooSmallMessageKeepsItsTrailingBlank)
{
    EXPECT_EQ(kPoolTooSmallMessage, "The count of selected numbers shouldn't be less than 7. ");
    EXPECT_EQ(kWheelPoolMessage, "Please select 7-33 numbers when using a wheel.");
}

struct GoldenCase {
    const char* condition;
    int poolSize;
    std::uint64_t count;
};

class GoldenGenerationTest : public GenerationTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenGenerationTest, KeepsExactlyTheEnumeratedCombinationsMeetingTheCondition)
{
    const GoldenCase c = GetParam();
    m_params.mode = SelectionMode::GoldenNum;
    m_params.pool = poolUpTo(c.poolSize);
    m_params.golden = *GoldenCondition::parse(c.condition);
    const Expected<std::uint64_t> result = run();
    ASSERT_TRUE(result) << result.message();
    EXPECT_EQ(*result, c.count);
    const std::vector<Combination> records = readRecords(m_params.target);
    ASSERT_EQ(records.size(), c.count);
    const GoldenCondition condition = *GoldenCondition::parse(c.condition);
    for (const Combination& record : records) {
        EXPECT_TRUE(condition.matches(record));
    }
    EXPECT_TRUE(std::is_sorted(records.begin(), records.end()));
    EXPECT_EQ(m_percents.back(), 97);
}

INSTANTIATE_TEST_SUITE_P(Conditions, GoldenGenerationTest,
                         ::testing::Values(GoldenCase{"01,02|2-2", 8, 15},
                                           GoldenCase{"01,02|0-0;03|1-1", 8, 1},
                                           GoldenCase{"01,02|0-0;03|1-1", 10, 21}, GoldenCase{"", 8, 28},
                                           GoldenCase{"01|0-0;01|1-1", 8, 0}));

TEST_F(GenerationTest, RandomDrawsAreAscendingDistinctNumbersOfTheGame)
{
    m_params.mode = SelectionMode::RandomDraws;
    m_params.drawCount = 200;
    for (const int ballCount : {6, 7, 49, 60}) {
        m_params.ballCount = ballCount;
        const Expected<std::uint64_t> result = run();
        ASSERT_TRUE(result) << result.message();
        EXPECT_EQ(*result, 200u);
        const std::vector<Combination> records = readRecords(m_params.target);
        ASSERT_EQ(records.size(), 200u);
        std::set<int> seen;
        for (const Combination& record : records) {
            EXPECT_TRUE(isAscendingWithin(record, ballCount)) << "N " << ballCount;
            seen.insert(record.begin(), record.end());
        }
        // Two hundred draws reach every number of the game but for a chance far below one in a million.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(ballCount));
        EXPECT_EQ(m_percents.back(), 97);
    }
}

TEST_F(GenerationTest, InResultsSamplesDistinctRecordsOverTheWholeResultInFileOrder)
{
    const std::vector<Combination> source = test::numberedRecords(1000);
    test::writeRecords(m_params.currentResult, source);
    m_params.mode = SelectionMode::RandomDraws;
    m_params.inResults = true;
    m_params.shownCount = 1000;
    m_params.drawCount = 10;

    std::size_t highest = 0;
    for (int run_ = 0; run_ < 20; ++run_) {
        const std::vector<Combination> before = readRecords(m_params.currentResult);
        const Expected<std::uint64_t> result = run();
        ASSERT_TRUE(result) << result.message();
        EXPECT_EQ(*result, 10u);
        const std::vector<Combination> sample = readRecords(m_params.target);
        ASSERT_EQ(sample.size(), 10u);
        std::size_t from = 0;
        for (const Combination& record : sample) {
            const auto at =
                std::find(before.begin() + static_cast<std::ptrdiff_t>(from), before.end(), record);
            ASSERT_NE(at, before.end()) << "not a later record of the result";
            from = static_cast<std::size_t>(at - before.begin()) + 1;
            highest = std::max(highest, from);
        }
        // Keep sampling the original thousand, not the previous sample.
        test::writeRecords(m_params.currentResult, source);
    }
    EXPECT_GT(highest, 256u);
}

TEST_F(GenerationTest, InResultsWithEveryRecordCopiesTheWholeResult)
{
    const std::vector<Combination> source = test::numberedRecords(300);
    test::writeRecords(m_params.currentResult, source);
    m_params.mode = SelectionMode::RandomDraws;
    m_params.inResults = true;
    m_params.shownCount = 300;
    m_params.drawCount = 300;
    const Expected<std::uint64_t> result = run();
    ASSERT_TRUE(result) << result.message();
    EXPECT_EQ(readRecords(m_params.target), source);
}

TEST_F(GenerationTest, WheelRowsBecomePoolNumbersInAscendingOrder)
{
    m_params.mode = SelectionMode::Wheel;
    m_params.pool = {3, 8, 15, 22, 29, 36, 43, 48};
    m_params.wheelItems = {"010203040506", "030405060708", "080102030405"};
    const Expected<std::uint64_t> result = run();
    ASSERT_TRUE(result) << result.message();
    EXPECT_EQ(*result, 3u);
    const std::vector<Combination> expected{
        {3, 8, 15, 22, 29, 36}, {15, 22, 29, 36, 43, 48}, {3, 8, 15, 22, 29, 48}};
    EXPECT_EQ(readRecords(m_params.target), expected);
}

TEST_F(GenerationTest, AFaultyWheelRowFailsAndKeepsThePreviousResult)
{
    m_params.mode = SelectionMode::Wheel;
    m_params.pool = poolUpTo(8);
    for (const char* bad : {"010203040509", "01020304050", "0102030405x6", "010203040505"}) {
        m_params.wheelItems = {"010203040506", bad};
        const Expected<std::uint64_t> result = run();
        EXPECT_FALSE(result) << bad;
        EXPECT_NE(result.message().find(bad), std::string::npos) << result.message();
        expectPreviousResultUntouched();
    }
}

TEST_F(GenerationTest, AFileErrorFailsWithTheErrorsOwnText)
{
    m_params.pool = poolUpTo(7);
    m_params.target = m_folder.file("no-such-folder") / "zhtemp.tmp";
    const Expected<std::uint64_t> result = run();
    EXPECT_FALSE(result);
    EXPECT_NE(result.message().find("No such file or directory"), std::string::npos) << result.message();
}

TEST_F(GenerationTest, AResultShorterThanShownFailsInsteadOfSamplingPastItsEnd)
{
    m_params.mode = SelectionMode::RandomDraws;
    m_params.inResults = true;
    m_params.shownCount = 50;
    m_params.drawCount = 5;
    const Expected<std::uint64_t> result = run();
    EXPECT_FALSE(result);
    expectPreviousResultUntouched();
}

} // namespace
} // namespace kw::filtration
