#include "core/views/viewcodes.h"

#include <gtest/gtest.h>
#include <set>

using namespace kw::views;

TEST(ViewCodes, EveryCodeFrom0To71NamesAViewExceptTheGaps)
{
    const std::set<int> gaps = {2, 38, 39, 40, 44, 51};
    for (int code = 0; code <= 71; ++code) {
        EXPECT_EQ(viewFor(code).has_value(), gaps.count(code) == 0) << code;
    }
    EXPECT_FALSE(viewFor(72).has_value());
    EXPECT_FALSE(viewFor(-1).has_value());
}

TEST(ViewCodes, ToolbarOrderTestsExactlyTheFamilysButtons)
{
    for (ViewFamily family : {ViewFamily::Trendline, ViewFamily::Statistical, ViewFamily::Base,
                              ViewFamily::Frequency, ViewFamily::Advanced}) {
        std::set<int> shown;
        for (const ViewInfo& view : viewsOf(family)) {
            EXPECT_EQ(view.family, family);
            shown.insert(view.code);
        }
        const auto order = toolbarTestOrder(family);
        EXPECT_EQ(std::set<int>(order.begin(), order.end()), shown);
        EXPECT_EQ(order.size(), shown.size());
        EXPECT_TRUE(shown.count(defaultViewCode(family)));
    }
}

TEST(ViewCodes, CodesCarryTheirButtonsAndHandlers)
{
    EXPECT_EQ(viewFor(30)->radioName, "rdoZongHe");
    EXPECT_EQ(viewFor(30)->handlerName, "rdoZongheClick");
    EXPECT_EQ(viewFor(18)->caption, "Max. Adjacent  Span");
    EXPECT_EQ(viewFor(60)->tab, 2);
    EXPECT_EQ(viewsOf(ViewFamily::Base).front().code, 30);
    EXPECT_EQ(viewsOf(ViewFamily::Advanced).back().code, 71);
}
