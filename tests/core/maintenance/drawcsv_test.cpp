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
        readDrawCsv(file("2020-01-01,1,2,3,4,5,6,7,\r\n2020-01-04,10,20,30,40,45,49,,\r\n\r\n"), {6, 49, 1});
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
        const kw::Expected<kw::DrawList> reading = readDrawCsv(file(c.rows), {6, 49, 1});
        EXPECT_FALSE(reading.ok()) << c.rows;
        EXPECT_EQ(badLineOf(reading), "line " + std::to_string(c.badLine)) << reading.message();
    }
}

TEST(DrawCsv, ADateOnConsecutiveRowsIsOneDrawPerRound)
{
    const kw::Expected<kw::DrawList> reading =
        readDrawCsv(file("2026-06-10,1,2,3,4,5,6,,\n2026-06-10,7,8,9,10,11,12,,\n2026-06-13,1,2,3,4,5,7,,\n"),
                    {6, 49, 1});
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->size(), 3u);
    EXPECT_EQ((*reading)[0].round, 1);
    EXPECT_EQ((*reading)[1].round, 2);
    EXPECT_EQ((*reading)[2].round, 1);
}

TEST(DrawCsv, ABonusInAGameWithoutBonusBallsIsRefused)
{
    EXPECT_FALSE(readDrawCsv(file("2020-01-01,1,2,3,4,5,6,7,\n"), {6, 49, 0}).ok());
    EXPECT_TRUE(readDrawCsv(file("2020-01-01,1,2,3,4,5,6,7,8\n"), {6, 45, 2}).ok());
}

TEST(DrawCsv, TheHeaderIsRequired)
{
    EXPECT_EQ(badLineOf(readDrawCsv("2020-01-01,1,2,3,4,5,6,,\n", {6, 49, 0})), "line 1");
    EXPECT_EQ(badLineOf(readDrawCsv("", {6, 49, 0})), "line 1");
    EXPECT_TRUE(readDrawCsv("\xEF\xBB\xBF" + file(""), {6, 49, 0}).ok());
}

TEST(DrawCsv, WritesEmptyCellsForBonusBallsTheGameDoesNotHave)
{
    kw::Draw draw;
    draw.date = "2020-01-01";
    draw.numbers = {1, 2, 3, 4, 5, 6};
    draw.bonus = {7};
    EXPECT_EQ(writeDrawCsv({draw}, kw::GameShape{6, 49, 1}),
              "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n2020-01-01,1,2,3,4,5,6,7,\n");
    EXPECT_EQ(writeDrawCsv({draw}, kw::GameShape{6, 49, 0}),
              "ItemNo,Red1,Red2,Red3,Red4,Red5,Red6,Blue1,Blue2\n2020-01-01,1,2,3,4,5,6,,\n");
}

TEST(DrawCsv, AGameOfAnotherShapeHasExactlyItsOwnFields)
{
    const struct {
        kw::GameShape shape;
        const char* header;
    } cases[] = {
        {{5, 69, 0, 1, 26}, "date,n1,n2,n3,n4,n5,s1"},
        {{5, 50, 0, 2, 12}, "date,n1,n2,n3,n4,n5,s1,s2"},
        {{7, 50, 1, 0, 0}, "date,n1,n2,n3,n4,n5,n6,n7,b1"},
        {{7, 47, 3, 0, 0}, "date,n1,n2,n3,n4,n5,n6,n7,b1,b2,b3"},
        {{6, 90, 1, 1, 90}, "date,n1,n2,n3,n4,n5,n6,b1,s1"},
        {{5, 35, 0, 0, 0}, "date,n1,n2,n3,n4,n5"},
        {{6, 49, 3, 0, 0}, "date,n1,n2,n3,n4,n5,n6,b1,b2,b3"},
        {{6, 49, 1, 0, 0}, "date,n1,n2,n3,n4,n5,n6,bonus1,bonus2"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(drawCsvHeader(test.shape), test.header);
    }
}

TEST(DrawCsv, ReadsTheDrawsOfEveryShapeWithTheSecondDrumAscending)
{
    const kw::GameShape euroMillions{5, 50, 0, 2, 12};
    const kw::Expected<kw::DrawList> stars = readDrawCsv(
        "date,n1,n2,n3,n4,n5,s1,s2\n2016-09-27,7,19,21,38,47,11,3\n2016-09-30,3,4,21,41,44,2,12\n",
        euroMillions);
    ASSERT_TRUE(stars.ok()) << stars.message();
    EXPECT_EQ((*stars)[0].numbers, (kw::MainNumbers{7, 19, 21, 38, 47}));
    EXPECT_EQ((*stars)[0].second, (kw::SecondNumbers{3, 11})) << "drawn 11 then 3: kept ascending";
    EXPECT_TRUE((*stars)[0].bonus.empty());
    EXPECT_EQ((*stars)[1].second, (kw::SecondNumbers{2, 12}));

    const kw::Expected<kw::DrawList> superEnalotto =
        readDrawCsv("date,n1,n2,n3,n4,n5,n6,b1,s1\n2026-05-23,5,17,33,48,71,90,2,90\n", {6, 90, 1, 1, 90});
    ASSERT_TRUE(superEnalotto.ok()) << superEnalotto.message();
    EXPECT_EQ((*superEnalotto)[0].numbers, (kw::MainNumbers{5, 17, 33, 48, 71, 90}));
    EXPECT_EQ((*superEnalotto)[0].bonus, kw::BonusNumbers{2});
    EXPECT_EQ((*superEnalotto)[0].second, kw::SecondNumbers{90});

    const kw::Expected<kw::DrawList> ozLotto = readDrawCsv(
        "date,n1,n2,n3,n4,n5,n6,n7,b1,b2,b3\n2026-06-02,2,9,14,21,30,38,47,5,,40\n", {7, 47, 3, 0, 0});
    ASSERT_TRUE(ozLotto.ok()) << ozLotto.message();
    EXPECT_EQ((*ozLotto)[0].bonus, (kw::BonusNumbers{5, 0, 40}));
}

TEST(DrawCsv, ARowThatDoesNotFitTheShapeIsRefusedByItsLine)
{
    const kw::GameShape powerball{5, 69, 0, 1, 26};
    const std::string header = "date,n1,n2,n3,n4,n5,s1\n";
    const struct {
        const char* rows;
        const char* refusal;
    } cases[] = {
        {"2026-08-05,3,11,24,40,62,27\n", "line 2: the second drum's number must be within 1..26"},
        {"2026-08-05,3,11,24,40,62,\n", "line 2: the second drum's number must be within 1..26"},
        {"2026-08-05,3,11,24,40,70,17\n",
         "line 2: the five numbers must be distinct, ascending and within 1..69"},
        {"2026-08-05,3,11,24,40,62\n", "line 2: expected a date, 5 numbers and 1 number of the second drum"},
        {"2026-08-05,3,11,24,40,62,17,1\n",
         "line 2: expected a date, 5 numbers and 1 number of the second drum"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(readDrawCsv(header + test.rows, powerball).message(), test.refusal) << test.rows;
    }
    EXPECT_EQ(
        readDrawCsv("date,n1,n2,n3,n4,n5,s1,s2\n2026-05-19,1,2,3,4,5,7,7\n", {5, 50, 0, 2, 12}).message(),
        "line 2: the second drum's two numbers must be distinct and within 1..12");
    EXPECT_EQ(
        readDrawCsv(std::string(kDrawCsvHeader) + "\n2026-08-05,3,11,24,40,62,17,,\n", powerball).message(),
        "line 1: the first line must be the header date,n1,n2,n3,n4,n5,s1");
    EXPECT_EQ(readDrawCsv("date,n1,n2,n3,n4,n5,n6,n7,b1\n2026-02-20,1,4,8,18,27,42,50,\n", {7, 50, 1, 0, 0})
                  .message(),
              "");
    EXPECT_EQ(readDrawCsv("date,n1,n2,n3,n4,n5,n6,n7,b1\n2026-02-20,1,4,8,18,27,42,50\n", {7, 50, 1, 0, 0})
                  .message(),
              "line 2: expected a date, 7 numbers and 1 bonus cell");
}

TEST(DrawCsv, WhatIsWrittenForAGameOfAnotherShapeReadsBack)
{
    const kw::GameShape shape{6, 90, 1, 1, 90};
    const kw::DrawList draws{{"2026-05-20", {1, 9, 20, 33, 41, 88}, {}, {7}},
                             {"2026-05-23", {5, 17, 33, 48, 71, 90}, {2}, {90}}};
    const std::string text = writeDrawCsv(draws, shape);
    EXPECT_EQ(
        text,
        "date,n1,n2,n3,n4,n5,n6,b1,s1\n2026-05-20,1,9,20,33,41,88,,7\n2026-05-23,5,17,33,48,71,90,2,90\n");
    const kw::Expected<kw::DrawList> back = readDrawCsv(text, shape);
    ASSERT_TRUE(back.ok()) << back.message();
    ASSERT_EQ(back->size(), 2u);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ((*back)[i].numbers, draws[i].numbers);
        EXPECT_EQ((*back)[i].bonus, draws[i].bonus);
        EXPECT_EQ((*back)[i].second, draws[i].second);
    }
}
