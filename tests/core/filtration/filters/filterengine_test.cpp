#include "core/filtration/filters/filterengine.h"
#include "core/metrics/drawmetrics.h"
#include "filtration/filters/optionsbyname.h"
#include "filtration/filters/referencefilter.h"
#include "filtration/scratchfolder.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace kw::filtration {
namespace {

using test::optionsWith;
using test::readRecords;
using test::writeRecords;

constexpr int kN = 49;

Combination randomCombination(std::mt19937& random, int ballCount)
{
    std::vector<std::uint8_t> numbers(static_cast<std::size_t>(ballCount));
    std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
    std::shuffle(numbers.begin(), numbers.end(), random);
    Combination combination{};
    std::copy_n(numbers.begin(), 6, combination.begin());
    std::sort(combination.begin(), combination.end());
    return combination;
}

std::vector<Combination> randomCombinations(std::size_t count, unsigned seed, int ballCount = kN)
{
    std::mt19937 random(seed);
    std::vector<Combination> records;
    for (std::size_t i = 0; i < count; ++i) {
        records.push_back(randomCombination(random, ballCount));
    }
    return records;
}

int shared(const Combination& a, const Combination& b)
{
    int common = 0;
    for (const std::uint8_t n : a) {
        common += std::count(b.begin(), b.end(), n) > 0 ? 1 : 0;
    }
    return common;
}

class FilterEngineTest : public ::testing::Test {
protected:
    std::vector<Combination> run(const FilterOptions& options, const std::vector<Combination>& records,
                                 const std::vector<Combination>& past = {}, unsigned threads = 0)
    {
        writeRecords(m_folder.file("zhtemp.tmp"), records);
        FilterParams params;
        params.settings = filterSettingsOf(options).value();
        params.ballCount = kN;
        params.pastDraws = {past.begin(), past.end()};
        params.input = m_folder.file("zhtemp.tmp");
        params.target = params.input;
        params.threads = threads;
        const FilterResult result = filterCombinations(params);
        EXPECT_EQ(result.read, records.size());
        const std::vector<Combination> kept = readRecords(params.target);
        EXPECT_EQ(result.kept, kept.size());
        return kept;
    }

    test::ScratchFolder m_folder;
};

struct EngineCase {
    const char* name;
    FilterOptions options;
    int pastDraws; ///< how many draws the game has
    std::function<bool(const Combination&, const std::vector<Combination>& past)> keeps;
};

std::vector<EngineCase> engineCases()
{
    const auto bounds = metrics::boundariesFor(kN);
    const auto odd = [](const Combination& a) {
        return std::count_if(a.begin(), a.end(), [](int n) { return n % 2; });
    };
    const auto big = [bounds](const Combination& a) {
        return std::count_if(a.begin(), a.end(), [bounds](int n) { return n > bounds.big; });
    };
    const auto within = [](const std::vector<Combination>& past, std::size_t window, int atLeast) {
        return [&past, window, atLeast](const Combination& a) {
            for (std::size_t j = 0; j < std::min(window, past.size()); ++j) {
                if (shared(a, past[j]) >= atLeast) {
                    return true;
                }
            }
            return false;
        };
    };
    const auto endsIn135 = [](const Combination& a) {
        return std::any_of(a.begin(), a.end(),
                           [](int n) { return n % 10 == 1 || n % 10 == 3 || n % 10 == 5; });
    };
    return {
        {"NoRowOn", optionsWith({}), 0, [](const Combination&, const auto&) { return true; }},
        {"OddCount", optionsWith({{"chkSJSS", "True"}, {"txtSJSS", "2,3"}}), 0,
         [odd](const Combination& a, const auto&) { return odd(a) == 2 || odd(a) == 3; }},
        {"TwoWrongRowsWithToleranceOne",
         optionsWith({{"chkSJSS", "True"},
                      {"txtSJSS", "2,3"},
                      {"chkSJSSWrong", "True"},
                      {"chkSDSS", "True"},
                      {"txtSDSS", "3"},
                      {"chkSDSSWrong", "True"},
                      {"chkSTTWrong", "True"},
                      {"txtSTTWrong", "1"}}),
         0,
         [odd, big](const Combination& a, const auto&) {
             return (odd(a) == 2 || odd(a) == 3) || big(a) == 3;
         }},
        {"WrongRowsWithoutTheToleranceBox",
         optionsWith({{"chkSJSS", "True"},
                      {"txtSJSS", "2,3"},
                      {"chkSJSSWrong", "True"},
                      {"chkSDSS", "True"},
                      {"txtSDSS", "3"},
                      {"chkSDSSWrong", "True"},
                      {"txtSTTWrong", "1"}}),
         0, [](const Combination&, const auto&) { return true; }},
        {"EmptySumList", optionsWith({{"chkSSum", "True"}, {"txtSSum", ""}}), 0,
         [](const Combination&, const auto&) { return false; }},
        {"LeadingZeroNeverMatches", optionsWith({{"chkSJSS", "True"}, {"txtSJSS", "03,3x,,"}}), 0,
         [](const Combination&, const auto&) { return false; }},
        {"PastDrawsThreeOfTheNewestThree", optionsWith({{"chkSHisR3", "True"}, {"cmbSHisR3", "2"}}), 100,
         [within](const Combination& a, const auto& past) { return !within(past, 3, 3)(a); }},
        {"PastDrawsEqualToTheNewestSixty", optionsWith({{"chkSHisR6", "True"}, {"cmbSHisR6", "6"}}), 100,
         [](const Combination& a, const auto& past) {
             return std::find(past.begin(), past.begin() + 60, a) == past.begin() + 60;
         }},
        {"AGameOfTenDrawsAndAWindowOfForty", optionsWith({{"chkSHisR4", "True"}, {"cmbSHisR4", "15"}}), 10,
         [within](const Combination& a, const auto& past) { return !within(past, 40, 4)(a); }},
        {"NumberUnits", optionsWith({{"chkSRedW", "True"}, {"txtSRedW", "1,3,5|0;"}}), 0,
         [endsIn135](const Combination& a, const auto&) { return !endsIn135(a); }},
        {"NumberUnitsWrongWithToleranceOne",
         optionsWith({{"chkSRedW", "True"},
                      {"txtSRedW", "1,3,5|0-W;"},
                      {"chkSTTWrong", "True"},
                      {"txtSTTWrong", "1"}}),
         0, [](const Combination&, const auto&) { return true; }},
        {"AdvNumbers", optionsWith({{"chkSRedN", "True"}, {"txtSRedN", "01,02|1-2"}}), 0,
         [](const Combination& a, const auto&) { return a[0] == 1 || a[0] == 2 || a[1] == 2; }},
        {"AnEmptyAdvNumbersConditionPassesAll", optionsWith({{"chkSRedN", "True"}, {"txtSRedN", ""}}), 0,
         [](const Combination&, const auto&) { return true; }},
    };
}

TEST_F(FilterEngineTest, KeepsExactlyTheRecordsTheRowsAllowInTheirOrder)
{
    // The past draws are themselves among the records, so the (=6) row has something to remove.
    const std::vector<Combination> past = randomCombinations(100, 7);
    std::vector<Combination> records = randomCombinations(5000, 11);
    records.insert(records.begin() + 100, past.begin(), past.begin() + 70);
    for (const EngineCase& c : engineCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<Combination> draws(past.begin(), past.begin() + c.pastDraws);
        std::vector<Combination> expected;
        std::copy_if(records.begin(), records.end(), std::back_inserter(expected),
                     [&](const Combination& a) { return c.keeps(a, draws); });
        EXPECT_EQ(run(c.options, records, draws), expected);
    }
}

TEST_F(FilterEngineTest, AgreesWithThePlainEvaluationOfTheRowsOnRandomSettings)
{
    const std::vector<Combination> past = randomCombinations(180, 3);
    std::vector<Combination> records = randomCombinations(40000, 5);
    records.insert(records.begin() + 1000, past.begin(), past.end());
    std::mt19937 random(17);
    const auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };

    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        FilterOptions options;
        for (const FilterRowInfo& info : filterRows()) {
            if (!chance(30)) {
                continue;
            }
            FilterRowOptions& row = options[info];
            row.on = true;
            row.wrong = info.hasWrongBox() && chance(50);
            if (info.kind == FilterRowKind::ValueList) {
                for (int v = 0; v < 300; ++v) {
                    if (chance(65)) {
                        row.text += (row.text.empty() ? "" : ",") + std::to_string(v);
                    }
                }
            } else if (info.kind == FilterRowKind::PastDraws) {
                const std::span<const int> entries = pastWindowEntries(info.pastMatch);
                const int last = static_cast<int>(entries.size()) - 1;
                row.window =
                    entries[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, last)(random))];
            } else if (info.kind == FilterRowKind::AdvNumbers) {
                row.text = "01,07,13,22,30,41|0-2;02,03,05,08,44,49|1-6";
            } else {
                row.text = "1,3,5|012-W;0,2|123;7|0-W;";
            }
        }
        if (chance(70)) {
            options.toleranceOn = true;
            options.tolerance = std::uniform_int_distribution<int>(1, 4)(random);
        }
        const test::ReferenceFilter reference(options, kN, past);
        std::vector<Combination> expected;
        std::copy_if(records.begin(), records.end(), std::back_inserter(expected),
                     [&](const Combination& a) { return reference.keeps(a); });
        EXPECT_EQ(run(options, records, past), expected);
    }
}

TEST_F(FilterEngineTest, FilteringTwiceGivesWhatFilteringOnceGave)
{
    const FilterOptions options = optionsWith(
        {{"chkSJSS", "True"}, {"txtSJSS", "2,3,4"}, {"chkSAC", "True"}, {"txtSAC", "6,7,8,9,10"}});
    const std::vector<Combination> once = run(options, randomCombinations(20000, 23));
    EXPECT_EQ(run(options, once), once);
}

TEST_F(FilterEngineTest, OneThreadAndManyKeepTheSameRecordsInTheSameOrder)
{
    const FilterOptions options = optionsWith({{"chkSSum", "True"}, {"txtSSum", "140,141,142,150,160"}});
    const std::vector<Combination> records = randomCombinations(300000, 29);
    EXPECT_EQ(run(options, records, {}, 1), run(options, records, {}, 8));
}

TEST_F(FilterEngineTest, AnEmptyFileGivesAnEmptyResult)
{
    EXPECT_TRUE(run(optionsWith({{"chkSJSS", "True"}, {"txtSJSS", "3"}}), {}).empty());
}

TEST_F(FilterEngineTest, AFailedRunLeavesThePreviousResult)
{
    const std::vector<Combination> records = randomCombinations(1000, 37);
    writeRecords(m_folder.file("zhtemp.tmp"), records);
    FilterParams params;
    params.settings = filterSettingsOf(optionsWith({{"chkSJSS", "True"}, {"txtSJSS", "3"}})).value();
    params.ballCount = kN;
    params.input = m_folder.file("missing.tmp");
    params.target = m_folder.file("zhtemp.tmp");
    const Expected<FilterResult> result = attempt([&] { return filterCombinations(params); });
    ASSERT_FALSE(result);
    EXPECT_NE(result.message().find("missing.tmp"), std::string::npos) << result.message();
    EXPECT_EQ(readRecords(params.target), records);
}

} // namespace
} // namespace kw::filtration
