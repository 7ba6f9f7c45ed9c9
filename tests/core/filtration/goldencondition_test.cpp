#include "core/filtration/selection/goldencondition.h"

#include <gtest/gtest.h>

namespace kw::filtration {
namespace {

struct MatchCase {
    const char* condition;
    Combination record;
    bool matches;
};

class GoldenMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(GoldenMatchTest, EveryGroupsCountMustLieWithinItsBounds)
{
    const MatchCase c = GetParam();
    const std::optional<GoldenCondition> condition = GoldenCondition::parse(c.condition);
    ASSERT_TRUE(condition.has_value()) << c.condition;
    EXPECT_EQ(condition->matches(c.record), c.matches) << c.condition;
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, GoldenMatchTest,
    ::testing::Values(MatchCase{"", {1, 2, 3, 4, 5, 6}, true},
                      MatchCase{"01,02|2-2", {1, 2, 3, 4, 5, 6}, true},
                      MatchCase{"01,02|2-2", {1, 3, 4, 5, 6, 7}, false},
                      MatchCase{"03,11,25|2-3", {3, 11, 25, 30, 40, 49}, true},
                      MatchCase{"03,11,25|0-2", {3, 11, 25, 30, 40, 49}, false},
                      MatchCase{"01,02|0-0;03|1-1", {3, 4, 5, 6, 7, 8}, true},
                      MatchCase{"01,02|0-0;03|1-1", {2, 3, 4, 5, 6, 7}, false},
                      MatchCase{"01,02|0-0;03|1-1", {4, 5, 6, 7, 8, 9}, false},
                      // 60 must not be taken for 06, nor 10 for 01: members are whole two-digit entries.
                      MatchCase{"06,01|1-6", {10, 20, 30, 40, 50, 60}, false},
                      MatchCase{"60|1-1", {10, 20, 30, 40, 50, 60}, true}));

TEST(GoldenConditionTest, MalformedGroupsAreRefused)
{
    for (const char* text : {"01,02", "01,02|2", "01,02|x-3", "01,02|2-", "01|1-1;", ";01|1-1"}) {
        EXPECT_FALSE(GoldenCondition::parse(text).has_value()) << text;
    }
}

TEST(GoldenConditionTest, TheDialogsGroupsAreReadBackAsWritten)
{
    using Group = GoldenCondition::Group;
    const std::vector<int> numbers{3, 11, 25};
    const Group group = Group::of(numbers, 2, 3);
    EXPECT_EQ(group.text(), "03,11,25|2-3");
    EXPECT_EQ(group.numbers(), numbers);
    const GoldenCondition written({group, Group::of(std::vector<int>{7, 9}, 0, 1)});
    EXPECT_EQ(written.text(), "03,11,25|2-3;07,09|0-1");
    const auto condition = GoldenCondition::parse(written.text());
    ASSERT_TRUE(condition.has_value());
    ASSERT_EQ(condition->groups().size(), 2u);
    EXPECT_EQ(condition->groups()[0].members, (1ull << 3) | (1ull << 11) | (1ull << 25));
    EXPECT_EQ(condition->groups()[1].low, 0);
    EXPECT_EQ(condition->groups()[1].high, 1);
    EXPECT_EQ(*condition, written);
    EXPECT_EQ(GoldenCondition().text(), "");
}

TEST(GoldenConditionTest, AGroupReadFromAnyListIsWrittenInTheDialogsForm)
{
    // Membership is by the two-digit forms found in the list: "0311" holds 03, 31 and 11.
    const auto condition = GoldenCondition::parse("0311|12-3;7,9,11|0-1");
    ASSERT_TRUE(condition.has_value());
    EXPECT_EQ(condition->text(), "03,11,31|1-3;11|0-1");
    EXPECT_EQ(GoldenCondition::parse(condition->text()), condition);
}

} // namespace
} // namespace kw::filtration
