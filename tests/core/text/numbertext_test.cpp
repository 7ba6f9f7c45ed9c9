/*
 * Checks that numbers are padded to two digits but never cut, and that a combination reads as its
 * padded numbers with a blank between.
 */
#include "core/model/combination.h"
#include "core/text/numbertext.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(NumberText, NumbersHaveTwoDigitsAtLeast)
{
    const struct {
        int number;
        const char* text;
    } cases[] = {{0, "00"}, {7, "07"}, {10, "10"}, {60, "60"}, {99, "99"}, {100, "100"}, {4256, "4256"}};
    for (const auto& c : cases) {
        EXPECT_EQ(twoDigits(c.number), c.text);
        // Starting from a text that isn't empty shows that the function appends and keeps what was
        // there.
        std::string text = "x";
        appendTwoDigits(text, c.number);
        EXPECT_EQ(text, std::string("x") + c.text);
    }
}

TEST(NumberText, TheSixNumbersAreJoinedByOneBlank)
{
    EXPECT_EQ(numbersText(Combination{1, 6, 12, 20, 31, 46}), "01 06 12 20 31 46");
    EXPECT_EQ(numbersText(Combination{55, 56, 57, 58, 59, 60}), "55 56 57 58 59 60");
}

} // namespace
} // namespace kw
