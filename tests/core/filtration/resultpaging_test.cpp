#include "core/filtration/combinations/resultpaging.h"

#include <gtest/gtest.h>

namespace kw::filtration {
namespace {

struct PageCountCase {
    std::uint64_t count;
    std::uint64_t pages;
};

class PageCountTest : public ::testing::TestWithParam<PageCountCase> {};

TEST_P(PageCountTest, PublishingStartsOnPageOneWithTheRangeOfTheResult)
{
    ResultPaging paging;
    paging.publish(GetParam().count);
    EXPECT_EQ(paging.pageCount(), GetParam().pages);
    EXPECT_EQ(paging.maximum(), GetParam().pages);
    EXPECT_EQ(paging.currentPage(), 1u);
    EXPECT_EQ(paging.firstRecordIndex(), 0u);
    EXPECT_TRUE(paging.gotoEnabled());
    EXPECT_TRUE(paging.editEnabled());
    EXPECT_FALSE(paging.previousEnabled());
    // Next only where there is a page to go to: a result of one page has neither Previous nor Next.
    EXPECT_EQ(paging.nextEnabled(), GetParam().pages > 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, PageCountTest,
                         ::testing::Values(PageCountCase{0, 1}, PageCountCase{1, 1}, PageCountCase{200, 1},
                                           PageCountCase{201, 2}, PageCountCase{450, 3},
                                           PageCountCase{50'063'860, 250'320}));

TEST(ResultPagingTest, EverythingIsDisabledBeforeTheFirstResult)
{
    const ResultPaging paging;
    EXPECT_FALSE(paging.previousEnabled());
    EXPECT_FALSE(paging.nextEnabled());
    EXPECT_FALSE(paging.gotoEnabled());
    EXPECT_FALSE(paging.editEnabled());
}

TEST(ResultPagingTest, NextRunsToTheLastPageAndStaysThere)
{
    ResultPaging paging;
    paging.publish(450);
    paging.next();
    EXPECT_EQ(paging.currentPage(), 2u);
    EXPECT_TRUE(paging.previousEnabled());
    EXPECT_TRUE(paging.nextEnabled());
    paging.next();
    EXPECT_EQ(paging.currentPage(), 3u);
    EXPECT_EQ(paging.firstRecordIndex(), 400u);
    EXPECT_FALSE(paging.nextEnabled());
    paging.next();
    EXPECT_EQ(paging.currentPage(), 3u);
    EXPECT_FALSE(paging.nextEnabled());
    EXPECT_TRUE(paging.previousEnabled());
}

TEST(ResultPagingTest, PreviousRunsBackToPageOneAndReenablesNext)
{
    ResultPaging paging;
    paging.publish(450);
    paging.jumpTo(3);
    paging.previous();
    EXPECT_EQ(paging.currentPage(), 2u);
    EXPECT_TRUE(paging.nextEnabled());
    EXPECT_TRUE(paging.previousEnabled());
    paging.previous();
    EXPECT_EQ(paging.currentPage(), 1u);
    EXPECT_FALSE(paging.previousEnabled());
    paging.previous();
    EXPECT_EQ(paging.currentPage(), 1u);
}

TEST(ResultPagingTest, ANewResultOfOnePageDisablesPreviousAndNext)
{
    ResultPaging paging;
    paging.publish(450);
    paging.next();
    EXPECT_TRUE(paging.previousEnabled());
    paging.publish(10);
    EXPECT_EQ(paging.currentPage(), 1u);
    EXPECT_FALSE(paging.previousEnabled());
    EXPECT_FALSE(paging.nextEnabled());
    paging.next();
    paging.previous();
    EXPECT_EQ(paging.currentPage(), 1u);
    EXPECT_FALSE(paging.previousEnabled());
    EXPECT_FALSE(paging.nextEnabled());
}

struct JumpCase {
    const char* name;
    std::uint64_t count;
    std::int64_t typed;
    std::uint64_t page;
    bool previous;
    bool next;
};

class PageJumpTest : public ::testing::TestWithParam<JumpCase> {};

TEST_P(PageJumpTest, TheTypedPageIsClampedAndTheButtonsFollow)
{
    const JumpCase c = GetParam();
    ResultPaging paging;
    paging.publish(c.count);
    paging.jumpTo(c.typed);
    EXPECT_EQ(paging.currentPage(), c.page);
    EXPECT_EQ(paging.previousEnabled(), c.previous);
    EXPECT_EQ(paging.nextEnabled(), c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Jumps, PageJumpTest,
    ::testing::Values(JumpCase{"NineOfThree", 450, 9, 3, true, false},
                      JumpCase{"Zero", 450, 0, 1, false, true}, JumpCase{"Middle", 450, 2, 2, true, true},
                      JumpCase{"OnSinglePage", 100, 1, 1, false, false},
                      JumpCase{"Last", 450, 3, 3, true, false}, JumpCase{"First", 450, 1, 1, false, true},
                      JumpCase{"MiddleOfFour", 650, 2, 2, true, true},
                      JumpCase{"Beyond", 450, 7, 3, true, false},
                      JumpCase{"OnTheEmptyResult", 0, 1, 1, false, false}),
    [](const ::testing::TestParamInfo<JumpCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace kw::filtration
