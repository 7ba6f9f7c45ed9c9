#include "core/maintenance/drawcheck.h"
#include "core/maintenance/drawcsv.h"

#include <gtest/gtest.h>

using namespace kw::maintenance;

namespace {

std::string file(const std::string& rows)
{
    return std::string(kDrawCsvHeader) + "\n" + rows;
}

/// The line a refused file's message names first.
std::string badLineOf(const kw::Expected<kw::DrawList>& reading)
{
    const std::string message = reading.message();
    return message.substr(0, message.find(':'));
}

} // namespace

TEST(DrawCsv, ReadsRowsWithAndWithoutBonusNumbers)
{
    const kw::Expected<kw::DrawList> reading =
        readDrawCsv(file("2020-01-01,1,2,3,4,5,6,7,\r\n2020-01-04,10,20,30,40,45,49,,\r\n\r\n"), 49, 1);
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->size(), 2u);
    EXPECT_EQ((*reading)[0].date, "2020-01-01");
    EXPECT_EQ((*reading)[0].numbers, (kw::Combination{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ((*reading)[0].bonus, kw::BonusNumbers{7});
    EXPECT_TRUE((*reading)[1].bonus.empty());
}

TEST(DrawCsv, TheFirstBadRowIsNamedAndNothingIsKept)
{
    struct Case {
        const char* rows;
        int badLine;
    };
    const Case cases[] = {
        {"2020-01-01,1,2,3,4,5,6,,\n2020-02-30,1,2,3,4,5,6,,\n", 3}, // no such day
        {"2020/01/01,1,2,3,4,5,6,,\n", 2},                           // not yyyy-mm-dd
        {"2020-01-01,1,2,3,4,6,5,,\n", 2},                           // not ascending
        {"2020-01-01,1,2,3,4,5,5,,\n", 2},                           // not distinct
        {"2020-01-01,0,2,3,4,5,6,,\n", 2},                           // below 1
        {"2020-01-01,1,2,3,4,5,50,,\n", 2},                          // above N
        {"2020-01-01,1,2,3,4,5,x,,\n", 2},                           // not a number
        {"2020-01-01,1,2,3,4,5,,,\n", 2},                            // five numbers
        {"2020-01-01,1,2,3,4,5,6,7,8\n", 2},                         // a second bonus the game lacks
        {"2020-01-01,1,2,3,4,5,6,,\n2020-01-01,1,2,3,4,5,6,,\n", 3}, // one line twice
        {"2020-01-01,1,2,3,4,5,6,,\n2020-01-04,1,2,3,4,5,7,,\n2020-01-01,7,8,9,10,11,12,,\n",
         4}, // a date twice
    };
    for (const Case& c : cases) {
        const kw::Expected<kw::DrawList> reading = readDrawCsv(file(c.rows), 49, 1);
        EXPECT_FALSE(reading.ok()) << c.rows;
        EXPECT_EQ(badLineOf(reading), "line " + std::to_string(c.badLine)) << reading.message();
    }
}

TEST(DrawCsv, ADateOnConsecutiveRowsIsOneDrawPerRound)
{
    const kw::Expected<kw::DrawList> reading = readDrawCsv(
        file("2026-06-10,1,2,3,4,5,6,,\n2026-06-10,7,8,9,10,11,12,,\n2026-06-13,1,2,3,4,5,7,,\n"), 49, 1);
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->size(), 3u);
    EXPECT_EQ((*reading)[0].round, 1);
    EXPECT_EQ((*reading)[1].round, 2);
    EXPECT_EQ((*reading)[2].round, 1);
}

TEST(DrawCsv, ABonusInAGameWithoutBonusBallsIsRefused)
{
    EXPECT_FALSE(readDrawCsv(file("2020-01-01,1,2,3,4,5,6,7,\n"), 49, 0).ok());
    EXPECT_TRUE(readDrawCsv(file("2020-01-01,1,2,3,4,5,6,7,8\n"), 45, 2).ok());
}

TEST(DrawCsv, TheHeaderIsRequired)
{
    EXPECT_EQ(badLineOf(readDrawCsv("2020-01-01,1,2,3,4,5,6,,\n", 49, 0)), "line 1");
    EXPECT_EQ(badLineOf(readDrawCsv("", 49, 0)), "line 1");
    EXPECT_TRUE(readDrawCsv("\xEF\xBB\xBF" + file(""), 49, 0).ok());
}

TEST(DrawCsv, WritesEmptyCellsForBonusBallsTheGameDoesNotHave)
{
    kw::Draw draw;
    draw.date = "2020-01-01";
    draw.numbers = {1, 2, 3, 4, 5, 6};
    draw.bonus = {7};
    EXPECT_EQ(writeDrawCsv({draw}, 1),
              "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n2020-01-01,1,2,3,4,5,6,7,\n");
    EXPECT_EQ(writeDrawCsv({draw}, 0),
              "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n2020-01-01,1,2,3,4,5,6,,\n");
}
