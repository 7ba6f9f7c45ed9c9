#include "core/output/chartfile.h"
#include "core/views/statistical/statisticalview.h"
#include "core/views/trendline/trendlineview.h"
#include "golden.h"
#include "views/chartdrawfixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

using kw::test::golden;

namespace kw::output {
namespace {

using kw::testing::chartDraws;

views::StatisticalViewRequest statistical(views::ViewCode view)
{
    return {view, 49, "Test Lotto 6/49", "2006-01-01", "2006-01-12"};
}

TEST(ChartFile, StatisticalOddCountMatchesGolden)
{
    EXPECT_EQ(chartFile(views::buildStatisticalView(chartDraws(12, 49),
                                                    statistical(views::ViewCode::StatisticalOddCount))),
              golden("statistical22.chart"));
}

TEST(ChartFile, StatisticalNumbersMatchesGolden)
{
    EXPECT_EQ(chartFile(views::buildStatisticalView(chartDraws(12, 49),
                                                    statistical(views::ViewCode::StatisticalNumbers))),
              golden("statistical25.chart"));
}

TEST(ChartFile, TrendlineSerialNumbersMatchesGolden)
{
    // 45 draws at 20 a page: the 40 newest on two pages.
    EXPECT_EQ(
        chartFile(views::buildTrendlineView(
            chartDraws(45, 49), {views::ViewCode::TrendlineSerialNumbers, 49, "Test Lotto 6/49", 20, {}})),
        golden("trendline5.chart"));
}

TEST(ChartFile, EmptyTrendlineKeepsItsHeader)
{
    EXPECT_EQ(chartFile(views::buildTrendlineView(
                  chartDraws(49, 49), {views::ViewCode::TrendlineSum, 49, "Test Lotto 6/49", 50, {}})),
              "# title=Test Lotto 6/49 - Sum Trendline\n"
              "# axis=20.5..279.8\n"
              "# pages=0\n"
              "series,x,y,label,colour\n");
}

} // namespace
} // namespace kw::output
