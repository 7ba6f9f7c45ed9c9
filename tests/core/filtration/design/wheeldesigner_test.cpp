#include "core/filtration/design/wheeldesigner.h"
#include "core/filtration/filters/filtersettings.h"
#include "core/filtration/wheels/wheelfile.h"
#include "core/model/failure.h"
#include "filtration/design/directcount.h"

#include <gtest/gtest.h>
#include <set>

namespace kw::filtration {
namespace {

using test::numbersUpTo;
using test::oddCount;

constexpr int kBallCount = 49;
/// A budget the searches below never need: they stop at their target size, which they reach in a
/// fraction of a second, and a search that cannot reach it fails its test, if slowly.
constexpr double kAmpleBudget = 60;
/// A short search, for the tests that only ask for a valid wheel.
constexpr double kBudget = 0.2;

/// The params of a design on one thread, so that the tests take little time of the machine.
WheelDesignParams oneThread()
{
    WheelDesignParams params;
    params.threads = 1;
    return params;
}

/// Filter settings keeping the draws whose odd count is listed ("2,3,4").
UniverseFilter oddCountFilter(const std::string& counts)
{
    FilterOptions options;
    options[rowOfMetric(FilterMetric::OddCount)] = {.on = true, .text = counts};
    return {filterSettingsOf(options).value(), kBallCount, {}};
}

/// The same rule, counted here.
std::function<bool(const MainNumbers&)> oddCountRule(const std::set<int>& counts)
{
    return [counts](const MainNumbers& draw) { return counts.count(oddCount(draw)) > 0; };
}

/// A wheel table of data/wheels, its positions turned into the numbers of the pool.
std::vector<MainNumbers> tableOf(const std::string& name, const std::vector<int>& pool, int mainCount = 6)
{
    const Wheel wheel = readWheelFile(std::string(KW_SOURCE_DIR) + "/data/wheels/" + name,
                                      static_cast<int>(pool.size()), mainCount)
                            .value();
    std::vector<MainNumbers> tickets;
    for (const WheelTicket& positions : wheel.tickets) {
        MainNumbers numbers;
        for (const std::uint8_t position : positions) {
            numbers.push_back(static_cast<std::uint8_t>(pool[position - 1U]));
        }
        tickets.push_back(numbers);
    }
    return tickets;
}

/// Everything a designed wheel promises, checked here the slow way: the kept tickets first and
/// whole, the others six ascending numbers of the pool holding every key, and a ticket matching
/// every draw of the universe in the guarantee's numbers.
void expectKeepsItsPromise(const WheelDesignParams& params, const WheelDesignResult& result,
                           const std::vector<MainNumbers>& universe)
{
    ASSERT_NE(result.stop, WheelDesignStop::NoWheel);
    EXPECT_EQ(result.universeDraws, universe.size());
    ASSERT_EQ(result.tickets.size(), params.kept.size() + result.added);
    EXPECT_TRUE(std::equal(params.kept.begin(), params.kept.end(), result.tickets.begin()));
    const std::vector<int>& pool = params.universe.pool;
    for (std::size_t i = params.kept.size(); i < result.tickets.size(); ++i) {
        const MainNumbers& ticket = result.tickets[i];
        EXPECT_EQ(ticket.size(), static_cast<std::size_t>(params.universe.mainCount));
        EXPECT_TRUE(std::is_sorted(ticket.begin(), ticket.end()));
        EXPECT_EQ(std::adjacent_find(ticket.begin(), ticket.end()), ticket.end());
        for (const std::uint8_t n : ticket) {
            EXPECT_TRUE(std::binary_search(pool.begin(), pool.end(), n)) << int(n) << " is not in the pool";
        }
        for (const int key : params.universe.keys) {
            EXPECT_TRUE(std::count(ticket.begin(), ticket.end(), key) > 0)
                << "a ticket without the key " << key;
        }
    }
    const std::vector<MainNumbers> uncovered = test::uncoveredOf(universe, result.tickets, params.guarantee);
    EXPECT_TRUE(uncovered.empty()) << uncovered.size() << " draws uncovered";
}

struct DesignCase {
    std::string name;
    std::vector<int> pool;
    std::vector<int> keys;
    int guarantee;
    std::string oddCounts; ///< the filter's odd counts; empty for no filter
    std::size_t atMost;    ///< a size the search reaches easily: its target
    int mainCount = 6;     ///< k, the numbers of a draw and a ticket
};

void PrintTo(const DesignCase& c, std::ostream* os)
{
    *os << c.name;
}

class WheelDesignTest : public ::testing::TestWithParam<DesignCase> {};

TEST_P(WheelDesignTest, CoversEveryDrawOfItsUniverseWithTicketsHoldingTheKeys)
{
    const DesignCase& c = GetParam();
    WheelDesignParams params = oneThread();
    params.universe.pool = c.pool;
    params.universe.keys = c.keys;
    params.universe.mainCount = c.mainCount;
    std::function<bool(const MainNumbers&)> rule;
    if (!c.oddCounts.empty()) {
        params.universe.filter = oddCountFilter(c.oddCounts);
        std::set<int> counts;
        for (const char digit : c.oddCounts) {
            if (digit != ',') {
                counts.insert(digit - '0');
            }
        }
        rule = oddCountRule(counts);
    }
    params.guarantee = c.guarantee;
    params.seconds = kAmpleBudget;
    params.targetSize = c.atMost;
    params.threads = 2; // the sampled start and the searches on more than one thread
    const WheelDesignResult result = designWheel(params);
    expectKeepsItsPromise(params, result, test::universeOf(c.pool, c.keys, rule, c.mainCount));
    EXPECT_TRUE(result.stop == WheelDesignStop::Target || result.stop == WheelDesignStop::Smallest);
    EXPECT_LE(result.tickets.size(), c.atMost);
    EXPECT_LE(result.tickets.size(), result.startSize);
}

// Pools of scattered numbers, so that a number is never its own position in the pool.
const std::vector<int> kTwelve{2, 5, 7, 11, 14, 19, 20, 23, 30, 31, 38, 44};
const std::vector<int> kFourteen{1, 4, 6, 9, 13, 15, 17, 22, 26, 28, 33, 35, 40, 47};

INSTANTIATE_TEST_SUITE_P(
    Universes, WheelDesignTest,
    ::testing::Values(DesignCase{"EveryDrawOfNine", numbersUpTo(9), {}, 5, "", 7},
                      DesignCase{"EveryDrawOfTwelveFourIfSix", kTwelve, {}, 4, "", 7},
                      DesignCase{"OneKey", kTwelve, {14}, 5, "", 23},
                      DesignCase{"TwoKeys", kFourteen, {9, 33}, 4, "", 12},
                      DesignCase{"ThreeKeysGuaranteeThree", kFourteen, {1, 22, 47}, 3, "", 1},
                      DesignCase{"OddCountTwoToFour", kTwelve, {}, 4, "2,3,4", 7},
                      DesignCase{"OddCountThree", kFourteen, {}, 5, "3", 70},
                      DesignCase{"KeyAndFilter", kFourteen, {17}, 4, "2,3,4", 8},
                      // A pool of more than 65,536 tickets: the exchange's tables hold 32-bit ranks.
                      DesignCase{"TwoKeysOfTwentyTwo", numbersUpTo(22), {3, 11}, 4, "", 13},
                      // Universes past the exchange's: the annealing, for "5 if 6" one swap at a time.
                      DesignCase{"AnnealingOneKey", numbersUpTo(21), {8}, 5, "", 470},
                      // Balls too large to keep every gain of the greedy start: it samples them.
                      DesignCase{"SampledStart", numbersUpTo(32), {}, 3, "6", 7},
                      // Draws and tickets of five and of seven numbers.
                      DesignCase{"FiveOfTwelveFourIfFive", kTwelve, {}, 4, "", 36, 5},
                      DesignCase{"FiveOneKeyThreeIfFive", kFourteen, {9}, 3, "", 6, 5},
                      DesignCase{"FiveAnnealingFourIfFive", numbersUpTo(26), {}, 4, "", 1580, 5},
                      DesignCase{"SevenOfTwelveSixIfSeven", kTwelve, {}, 6, "", 36, 7},
                      DesignCase{"SevenTwoKeysFourIfSeven", kFourteen, {4, 33}, 4, "", 2, 7},
                      DesignCase{"SevenAnnealingFiveIfSeven", numbersUpTo(20), {}, 5, "", 160, 7},
                      // Filtered draws of five and of seven numbers, by the engine of their numbers.
                      DesignCase{"FiveOddCountFourIfFive", kTwelve, {}, 4, "2,3", 35, 5},
                      DesignCase{"SevenKeyOddCountFiveIfSeven", kTwelve, {11}, 5, "3,4", 6, 7}),
    [](const ::testing::TestParamInfo<DesignCase>& param) { return param.param.name; });

struct RepairCase {
    std::string table;
    int poolSize;
    int guarantee;
    std::size_t cutEvery; ///< every n-th ticket of the table is cut
};

class WheelRepairTest : public ::testing::TestWithParam<RepairCase> {};

TEST_P(WheelRepairTest, KeepsEveryTicketAndAddsNoMoreThanTheCutTook)
{
    const RepairCase& c = GetParam();
    // The pool's numbers are not its positions: 3, 6, 9, ...
    std::vector<int> pool;
    for (int i = 1; i <= c.poolSize; ++i) {
        pool.push_back(3 * i);
    }
    const std::vector<MainNumbers> table = tableOf(c.table, pool);
    WheelDesignParams params = oneThread();
    params.universe.pool = pool;
    params.guarantee = c.guarantee;
    params.seconds = kAmpleBudget;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i % c.cutEvery != 0) {
            params.kept.push_back(table[i]);
        }
    }
    // And a ticket that is not one of the pool's at all: kept as it is.
    params.kept.push_back({1, 2, 3, 4, 5, 6});
    params.targetSize = table.size() + 1;
    const WheelDesignResult result = designWheel(params);
    expectKeepsItsPromise(params, result, test::drawsOf(pool));
    EXPECT_LE(result.added, table.size() + 1 - params.kept.size());
}

INSTANTIATE_TEST_SUITE_P(CutTables, WheelRepairTest,
                         ::testing::Values(RepairCase{"1265.txt", 12, 5, 3},
                                           RepairCase{"1465.txt", 14, 5, 10},
                                           RepairCase{"1264.txt", 12, 4, 2},
                                           RepairCase{"1563.txt", 15, 3, 2}));

TEST(WheelDesign, StartsFromAGivenWheelWhenThatIsTheSmallerStartWithSearchesSideBySide)
{
    const std::vector<int> pool = numbersUpTo(16);
    WheelDesignParams params;
    params.threads = 4;
    params.universe.pool = pool;
    params.universe.filter = oddCountFilter("2,3,4");
    params.guarantee = 4;
    params.seconds = kBudget;
    params.start = tableOf("1664.txt", pool);
    const WheelDesignResult result = designWheel(params);
    expectKeepsItsPromise(params, result, test::universeOf(pool, {}, oddCountRule({2, 3, 4})));
    EXPECT_EQ(result.startSize, params.start.size()) << "the greedy start is larger than the table";
    EXPECT_LE(result.tickets.size(), params.start.size());

    // For every draw inside the pool, a wheel that covers them all is the wheel as it is.
    params.universe.filter.reset();
    const WheelDesignResult table = designWheel(params);
    EXPECT_EQ(table.stop, WheelDesignStop::GivenWheel);
    std::vector<MainNumbers> sorted = params.start;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(table.tickets, sorted);
}

TEST(WheelDesign, ABudgetOfNothingStillGivesACheckedWheel)
{
    const std::vector<int> pool = numbersUpTo(14);
    WheelDesignParams params = oneThread();
    params.universe.pool = pool;
    params.seconds = 0;
    params.threads = 0; // and every core, which a budget of nothing does not start
    const WheelDesignResult result = designWheel(params);
    EXPECT_EQ(result.stop, WheelDesignStop::TimeUp);
    EXPECT_EQ(result.steps, 0U);
    EXPECT_EQ(result.tickets.size(), result.startSize);
    expectKeepsItsPromise(params, result, test::drawsOf(pool));
}

TEST(WheelDesign, TheProgressCallbackStopsTheSearchWithTheSmallestWheelSoFar)
{
    const std::vector<int> pool = numbersUpTo(14);
    WheelDesignParams params = oneThread();
    params.universe.pool = pool;
    params.seconds = 600; // never reached: the callback stops it
    params.progressInterval = 0;
    bool cancelled = false;
    std::vector<WheelDesignPhase> phases;
    std::size_t bestReported = 0;
    params.progress = [&](const WheelDesignProgress& progress) {
        phases.push_back(progress.phase);
        if (progress.phase == WheelDesignPhase::Search && progress.steps >= 1000) {
            cancelled = true;
            bestReported = progress.bestSize;
        }
        return !cancelled;
    };
    const WheelDesignResult result = designWheel(params);
    EXPECT_EQ(result.stop, WheelDesignStop::Stopped);
    EXPECT_LE(result.tickets.size(), bestReported);
    EXPECT_LE(result.tickets.size(), result.startSize);
    EXPECT_TRUE(std::is_sorted(phases.begin(), phases.end()));
    expectKeepsItsPromise(params, result, test::drawsOf(pool));

    // Stopped before the greedy start is complete: no wheel, and nothing pretends to be one.
    params.progress = [](const WheelDesignProgress&) { return false; };
    const WheelDesignResult none = designWheel(params);
    EXPECT_EQ(none.stop, WheelDesignStop::NoWheel);
    EXPECT_TRUE(none.tickets.empty());
}

TEST(WheelDesign, StopsAtTheTargetOrWhenNoSmallerWheelCanBe)
{
    WheelDesignParams params = oneThread();
    params.universe.pool = numbersUpTo(14);
    params.seconds = 600;
    params.targetSize = 1000;
    const WheelDesignResult target = designWheel(params);
    EXPECT_EQ(target.stop, WheelDesignStop::Target);
    EXPECT_LE(target.tickets.size(), 1000U);

    // Every draw of seven numbers shares five with any one of them.
    params.universe.pool = numbersUpTo(7);
    params.targetSize = 0;
    const WheelDesignResult smallest = designWheel(params);
    EXPECT_EQ(smallest.stop, WheelDesignStop::Smallest);
    EXPECT_EQ(smallest.tickets.size(), 1U);
}

TEST(WheelDesign, TheCheckTurnsAWheelThatBreaksItsPromiseIntoAFault)
{
    WheelDesignParams params = oneThread();
    params.universe.pool = kTwelve;
    params.universe.keys = {14};
    params.guarantee = 4;
    params.seconds = 0;
    params.kept = {{2, 5, 7, 11, 14, 19}};
    const WheelDesignResult result = designWheel(params);
    EXPECT_NO_THROW(checkDesignedWheel(params, result));

    WheelDesignResult broken = result;
    broken.tickets.pop_back();
    --broken.added;
    EXPECT_THROW(checkDesignedWheel(params, broken), WheelCheckFault) << "a ticket missing";
    broken = result;
    broken.tickets.front() = {2, 5, 7, 11, 14, 20};
    EXPECT_THROW(checkDesignedWheel(params, broken), WheelCheckFault) << "the kept ticket changed";
    broken = result;
    broken.tickets.push_back({2, 5, 7, 11, 19, 20});
    ++broken.added;
    EXPECT_THROW(checkDesignedWheel(params, broken), WheelCheckFault) << "a ticket without the key";
}

TEST(WheelDesign, TakesTheGuaranteesOfItsDrawsNumbers)
{
    struct Case {
        int mainCount;
        int poolSize;
        int guarantee;
        std::string refusal; ///< empty: accepted
    };
    const Case cases[] = {
        {6, 12, 2, "The guarantee must be 3, 4 or 5 of the six drawn numbers."},
        {5, 12, 4, ""},
        {5, 12, 3, ""},
        {5, 12, 5, "The guarantee must be 3 or 4 of the five drawn numbers."},
        {5, 6, 4, ""},
        {5, 5, 4, "The pool must hold 6 to 60 numbers."},
        {7, 12, 6, ""},
        {7, 12, 7, "The guarantee must be 3, 4, 5 or 6 of the seven drawn numbers."},
        {7, 7, 6, ""},
        {7, 6, 6, "The pool must hold 7 to 60 numbers."},
        {4, 12, 3, "A draw holds 5, 6 or 7 main numbers."},
    };
    for (const Case& c : cases) {
        WheelDesignParams params = oneThread();
        params.universe.pool = numbersUpTo(c.poolSize);
        params.universe.mainCount = c.mainCount;
        params.guarantee = c.guarantee;
        const Expected<void> checked = checkWheelDesign(params);
        EXPECT_EQ(checked ? std::string() : checked.message(), c.refusal)
            << c.mainCount << " " << c.guarantee;
    }
}

TEST(WheelDesign, RefusesWhatItCannotDesign)
{
    WheelDesignParams good = oneThread();
    good.universe.pool = numbersUpTo(12);
    EXPECT_TRUE(checkWheelDesign(good));

    std::vector<WheelDesignParams> refused(8, good);
    refused[0].guarantee = 2;
    refused[1].guarantee = 6;
    refused[2].universe.pool = numbersUpTo(34); // without filter settings
    refused[3].universe.keys = {13};            // not in the pool
    refused[4].universe.keys = {1, 2, 3, 4};
    refused[5].seconds = -1;
    refused[6].universe.pool = numbersUpTo(5);
    refused[7].universe.filter = oddCountFilter("3");
    refused[7].universe.filter->ballCount = 10; // the pool holds 11 and 12
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_FALSE(checkWheelDesign(refused[i])) << i;
        EXPECT_THROW(designWheel(refused[i]), kw::Failure) << i;
    }

    // With filter settings a larger pool will do, but not one whose draws they all remove.
    WheelDesignParams empty = good;
    empty.universe.pool = numbersUpTo(34);
    empty.universe.filter = oddCountFilter("7");
    EXPECT_TRUE(checkWheelDesign(empty));
    EXPECT_THROW(designWheel(empty), kw::Failure);
}

} // namespace
} // namespace kw::filtration
