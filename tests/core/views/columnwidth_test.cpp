#include "core/views/columnwidth.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace kw::views {
namespace {

class ColumnWidthTest : public ::testing::TestWithParam<std::pair<std::size_t, int>> {};

TEST_P(ColumnWidthTest, WidthFollowsHeadingLength)
{
    const auto [length, width] = GetParam();
    EXPECT_EQ(widthForHeading(std::string(length, ' ')), width);
}

// 14 and lengths past 15 fall back to the width of 12.
INSTANTIATE_TEST_SUITE_P(
    Lengths, ColumnWidthTest,
    ::testing::Values(std::pair<std::size_t, int>{0, 96}, std::pair<std::size_t, int>{1, 96},
                      std::pair<std::size_t, int>{2, 25}, std::pair<std::size_t, int>{3, 28},
                      std::pair<std::size_t, int>{4, 36}, std::pair<std::size_t, int>{5, 40},
                      std::pair<std::size_t, int>{6, 44}, std::pair<std::size_t, int>{7, 52},
                      std::pair<std::size_t, int>{8, 56}, std::pair<std::size_t, int>{9, 60},
                      std::pair<std::size_t, int>{10, 66}, std::pair<std::size_t, int>{11, 74},
                      std::pair<std::size_t, int>{12, 96}, std::pair<std::size_t, int>{13, 100},
                      std::pair<std::size_t, int>{14, 96}, std::pair<std::size_t, int>{15, 120},
                      std::pair<std::size_t, int>{16, 96}, std::pair<std::size_t, int>{19, 96}));

} // namespace
} // namespace kw::views
