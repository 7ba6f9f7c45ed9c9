#include "core/output/gridtext.h"
#include "core/views/advanced/advancedview.h"
#include "core/views/base/baseview.h"
#include "golden.h"
#include "views/drawfixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

using kw::test::golden;

namespace kw::output {
namespace {

using kw::testing::makeDraw;

DrawList oldestFirst()
{
    return {makeDraw("2005-12-28", 3, 4, 5, 17, 18, 40), makeDraw("2005-12-31", 1, 6, 12, 20, 31, 46),
            makeDraw("2006-01-04", 2, 9, 23, 24, 25, 48)};
}

TEST(GridText, BaseOverviewMatchesGolden)
{
    DrawList newestFirst = oldestFirst();
    std::reverse(newestFirst.begin(), newestFirst.end());
    EXPECT_EQ(gridText(views::buildBaseView(newestFirst, {views::ViewCode::BaseAnalysis, {6, 49}, 1})),
              golden("base30.csv"));
}

TEST(GridText, AdvancedOddCountMatchesGolden)
{
    EXPECT_EQ(gridText(views::buildAdvancedView(oldestFirst(), {views::ViewCode::AdvancedOddCount, {6, 49}})),
              golden("advanced64.csv"));
}

TEST(GridText, EmptyGridIsTheHeadingLineAlone)
{
    EXPECT_EQ(gridText(views::buildBaseView({}, {views::ViewCode::BaseSameUnits, {6, 49}, 1})),
              "\"Date\",\"Numbers\",\"  Same Units  \",\"Count\",\"Group Count\",\r\n");
}

TEST(GridText, QuotesAreDoubledAndHiddenColumnsLeftOut)
{
    views::ViewTable table({{"Say \"hi\"", 40}, {"Hidden", 40, false}, {"", 40}});
    table.setRowCount(1);
    table.cell(0, 0).text = "a\"b";
    table.cell(0, 1).text = "never";
    EXPECT_EQ(gridText(table), "\"Say \"\"hi\"\"\",\"\",\r\n\"a\"\"b\",\"\",\r\n");
}

TEST(GridText, ANoteFollowsTheRowsAfterAnEmptyLine)
{
    views::ViewTable table({{"Number", 40}, {"z", 40}});
    table.setRowCount(1);
    table.cell(0, 0).text = "01";
    table.cell(0, 1).text = "-0.52";
    table.setNote("Over 4 draws the counts are \"even\".");
    EXPECT_EQ(gridText(table), "\"Number\",\"z\",\r\n\"01\",\"-0.52\",\r\n\r\n"
                               "\"Over 4 draws the counts are \"\"even\"\".\",\r\n");
}

} // namespace
} // namespace kw::output
