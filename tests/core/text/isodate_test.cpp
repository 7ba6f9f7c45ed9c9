/*
 * Holds isIsoDate to an exact form, year-month-day in ten characters with dashes, and to days the
 * calendar has.
 */
#include "core/text/isodate.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(IsoDate, LeapDays)
{
    // A century is a leap year only when 400 divides it: 2000 passes, 1900 fails.
    EXPECT_TRUE(isIsoDate("2024-02-29"));
    EXPECT_TRUE(isIsoDate("2000-02-29"));
    EXPECT_FALSE(isIsoDate("1900-02-29"));
    EXPECT_FALSE(isIsoDate("2023-02-29"));
    EXPECT_FALSE(isIsoDate("2023-13-01"));
}

TEST(IsoDate, OnlyTheTenCharactersOfTheFormCount)
{
    for (const char* text : {"2024-1-05", "2024-01-5", "2024/01/05", " 2024-01-05", "2024-01-05 ",
                             "+024-01-05", "0000-01-05", "2024-00-05", "2024-01-00", "2024-04-31", ""}) {
        EXPECT_FALSE(isIsoDate(text)) << text;
    }
    EXPECT_TRUE(isIsoDate("0001-12-31"));
}

} // namespace
} // namespace kw
