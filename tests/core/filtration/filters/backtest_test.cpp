#include "core/filtration/filters/backtest.h"
#include "core/filtration/filters/backtestreport.h"
#include "core/metrics/counttables.h"
#include "filtration/filters/optionsbyname.h"

#include <gtest/gtest.h>

namespace kw::filtration {
namespace {

constexpr int kN = 20;

DrawList drawsOf(std::initializer_list<Combination> newestFirst)
{
    DrawList draws;
    int day = 28;
    for (const Combination& numbers : newestFirst) {
        draws.push_back({"2024-01-" + std::to_string(day--), numbers});
    }
    return draws;
}

using test::optionsWith;

BacktestResult run(const FilterOptions& options, const DrawList& draws, int last = 100)
{
    BacktestParams params;
    params.settings = filterSettingsOf(options).value();
    params.ballCount = kN;
    params.newestFirst = draws;
    params.last = last;
    return backtest(params);
}

TEST(BacktestTest, SettingsThatKeepEverythingMatchChance)
{
    const FilterOptions options = optionsWith({{"chkSJSS", "True"}, {"txtSJSS", "0,1,2,3,4,5,6"}});
    const BacktestResult result = run(options, drawsOf({{1, 2, 3, 4, 5, 6}, {2, 4, 6, 8, 10, 12}}));
    EXPECT_EQ(result.draws, 2);
    EXPECT_EQ(result.survived, 2);
    EXPECT_EQ(result.keptCombinations, 38760u);
    EXPECT_DOUBLE_EQ(result.ratio, 1.0);
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0].removedDraws, 0);
    EXPECT_EQ(result.rows[0].removedCombinations, 0u);
    EXPECT_EQ(backtestCsv(result), "draws,survived,kept_share,ratio\n2,2,1.000000,1.0000\n\n"
                                   "row,removed,removed_share\nchkSJSS,0,0.000000\n");
}

TEST(BacktestTest, OddCountRemovesTheDrawsAndTheShareTheCountTableGives)
{
    const FilterOptions options = optionsWith({{"chkSJSS", "True"}, {"txtSJSS", "2,3"}});
    // Odd counts 2, 3, 0, 6 and 3: three survive.
    const BacktestResult result = run(options, drawsOf({{1, 3, 4, 6, 8, 10},
                                                        {1, 3, 5, 6, 8, 10},
                                                        {2, 4, 6, 8, 10, 12},
                                                        {1, 3, 5, 7, 9, 11},
                                                        {5, 7, 9, 10, 12, 14}}));
    using metrics::CountMetric;
    const std::int64_t kept =
        metrics::count(CountMetric::OddCount, kN, 2) + metrics::count(CountMetric::OddCount, kN, 3);
    EXPECT_EQ(result.survived, 3);
    EXPECT_EQ(result.keptCombinations, static_cast<std::uint64_t>(kept));
    EXPECT_EQ(result.rows[0].removedDraws, 2);
    EXPECT_EQ(result.rows[0].removedCombinations, 38760u - static_cast<std::uint64_t>(kept));
    EXPECT_NEAR(result.ratio, (3.0 / 5) / (static_cast<double>(kept) / 38760), 1e-12);

    const views::ViewTable table = backtestTable(result);
    EXPECT_EQ(table.cell(0, 0).text, "Odd Count");
    EXPECT_EQ(table.cell(0, 1).text, "2 of 5");
}

TEST(BacktestTest, DeletePastNumComparesADrawOnlyWithOlderDraws)
{
    const FilterOptions options = optionsWith({{"chkSHisR6", "True"},
                                               {"cmbSHisR6", "0"}, // the 5 newest
                                               {"chkSJSS", "True"},
                                               // costs nothing without the tolerance box
                                               {"chkSJSSWrong", "True"}});
    const Combination repeated{1, 2, 3, 4, 5, 6};
    // The newest draw repeats the third: only the newest is removed, for the third looks at older ones.
    const BacktestResult result = run(
        options,
        drawsOf({repeated, {7, 8, 9, 10, 11, 12}, repeated, {2, 4, 6, 8, 10, 12}, {1, 3, 5, 7, 9, 11}}), 3);
    EXPECT_EQ(result.draws, 3);
    EXPECT_EQ(result.survived, 2);
    ASSERT_EQ(result.rows.size(), 2u);
    EXPECT_EQ(result.rows[0].checkName, "chkSJSS");
    EXPECT_EQ(result.rows[0].removedDraws, 3) << "a Wrong row counts the draws it fails";
    EXPECT_EQ(result.rows[1].checkName, "chkSHisR6");
    EXPECT_EQ(result.rows[1].removedDraws, 1);
    // Today the five newest draws hold four different combinations.
    EXPECT_EQ(result.rows[1].removedCombinations, 4u);
    EXPECT_EQ(result.keptCombinations, 38760u - 4u);
}

} // namespace
} // namespace kw::filtration
