#include "core/maintenance/drawfeed.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace kw::maintenance;

namespace {

// The day the replies are read on: the newest draw of the replies below is of this day.
constexpr std::string_view kToday = "2008-05-17";

std::string reply(const std::string& draws)
{
    return "KestrelwingData\n2 draws\n" + draws;
}

kw::Draw draw(const char* date, kw::Combination numbers, int bonus1 = 0, int bonus2 = 0)
{
    kw::Draw d;
    d.date = date;
    d.numbers = numbers;
    d.setBonus(0, bonus1);
    d.setBonus(1, bonus2);
    return d;
}

std::vector<std::string> datesOf(const kw::DrawList& draws)
{
    std::vector<std::string> dates;
    for (const kw::Draw& d : draws) {
        dates.push_back(d.date);
    }
    return dates;
}

} // namespace

TEST(DrawFeed, TheRequestNamesTheNewestDateAndTheGame)
{
    EXPECT_EQ(feedQuery("2008-05-10", "USMWL42"), "itemno6=2008-05-10USMWL42");
    EXPECT_EQ(feedQuery("", "USMWL42"), "itemno6=");

    const auto request = readFeedRequest("2008-05-10USMWL42");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->after, "2008-05-10");
    EXPECT_EQ(request->shortName, "USMWL42");
    for (const char* bad : {"", "2008-05-10", "USMWL42", "2008-02-30USMWL42", "2008-05-10US MWL",
                            "2008-05-10USMWL42';--", "08-05-10USMWL42"}) {
        EXPECT_FALSE(readFeedRequest(bad).has_value()) << bad;
    }
}

TEST(DrawFeed, TheMarkerCountsOnTheFirstLineOnly)
{
    EXPECT_TRUE(hasFeedMarker("KestrelwingData\n"));
    EXPECT_TRUE(hasFeedMarker("<p>KestrelwingData</p>"));
    EXPECT_FALSE(hasFeedMarker("<html>\nKestrelwingData\n"));
    EXPECT_FALSE(hasFeedMarker(""));
}

TEST(DrawFeed, WhatTheServiceWritesTheProgramReadsBack)
{
    const kw::DrawList sent = {draw("2008-05-10", {1, 2, 3, 4, 5, 6}, 7, 8),
                               draw("2008-05-14", {3, 15, 22, 31, 40, 44}, 7, 12),
                               draw("2008-05-17", {10, 20, 30, 40, 41, 45})}; // typed in: no bonus numbers
    for (int bonusCount : {0, 1, 2}) {
        const std::string text = writeFeedReply(sent, {6, 45, bonusCount}, "3 draws");
        ASSERT_TRUE(hasFeedMarker(text));
        const FeedReading reading = readFeedReply(text, {6, 45, bonusCount}, {}, kToday);
        ASSERT_TRUE(reading.completed.ok()) << reading.completed.message();
        ASSERT_EQ(reading.draws.size(), sent.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(reading.draws[i].date, sent[i].date);
            EXPECT_EQ(reading.draws[i].numbers, sent[i].numbers);
            EXPECT_EQ(reading.draws[i].bonusAt(0), bonusCount >= 1 ? sent[i].bonusAt(0) : 0);
            EXPECT_EQ(reading.draws[i].bonusAt(1), bonusCount >= 2 ? sent[i].bonusAt(1) : 0);
        }
    }
    EXPECT_EQ(writeFeedReply({sent[1]}, {6, 45, 2}, "1 draw"),
              "KestrelwingData\n1 draw\n2008-05-14:03,15,22,31,40,44;07-12\n");
}

TEST(DrawFeed, BlanksAnywhereInALineAreIgnored)
{
    const FeedReading reading =
        readFeedReply(reply(" 2008-05 -14 :03, 15 ,22,31 ,40,44 ; 07 - 12 \r\n"), {6, 45, 2}, {}, kToday);
    ASSERT_TRUE(reading.completed.ok()) << reading.completed.message();
    ASSERT_EQ(reading.draws.size(), 1u);
    EXPECT_EQ(reading.draws[0].date, "2008-05-14");
    EXPECT_EQ(reading.draws[0].numbers, (kw::Combination{3, 15, 22, 31, 40, 44}));
    EXPECT_EQ(reading.draws[0].bonus, (kw::BonusNumbers{7, 12}));
}

TEST(DrawFeed, ALineOfAnotherLengthEndsTheDrawsQuietly)
{
    const std::string first = "2008-05-10:1,2,3,4,5,6;\n"; // 23 characters: the shortest line there is
    struct Case {
        const char* name;
        std::string rest;
    };
    const Case cases[] = {
        {"22 characters", "2008-05-14:1,2,3,4,5,6\n2008-05-17:1,2,3,4,5,7;\n"},
        {"empty line", "\n2008-05-17:1,2,3,4,5,7;\n"},
        {"51 characters", "2008-05-14:1,2,3,4,5,6;" + std::string(28, '9') + "\n2008-05-17:1,2,3,4,5,7;\n"},
        {"end of the reply", ""},
    };
    for (const Case& c : cases) {
        const FeedReading reading = readFeedReply(reply(first + c.rest), {6, 45, 0}, {}, kToday);
        EXPECT_TRUE(reading.completed.ok()) << c.name << ": " << reading.completed.message();
        EXPECT_EQ(datesOf(reading.draws), std::vector<std::string>{"2008-05-10"}) << c.name;
    }
    EXPECT_TRUE(readFeedReply("KestrelwingData\n", {6, 45, 0}, {}, kToday).draws.empty());
}

TEST(DrawFeed, ALineThatIsNoDrawOfTheGameStopsWithItsNumber)
{
    const std::string good = "2008-05-10:01,02,03,04,05,06;\n";
    const char* bad[] = {
        "2008-05-14:01,02,03,04,05,43;",      // above N
        "2008-05-14:01,02,03,04,06,05;",      // not ascending
        "2008-05-14:01,02,03,04,05,05;",      // repeated
        "2008-05-14:00,02,03,04,05,06;",      // below 1
        "2008-05-14:01,02,03,04,05,xx;",      // not a number
        "2008-05-14:01,02,03,04,05;06",       // five numbers
        "2008-05-14:01,02,03,04,05,06,07;",   // seven numbers
        "2008-02-30:01,02,03,04,05,06;",      // no such day
        "2008-05-14-01,02,03,04,05,06;",      // no colon
        "2008-05-14:01,02,03,04,05,06,07",    // no semicolon
        "2008-05-10:01,02,03,04,05,06;",      // the line before once more
        "2000-01-01:01,02,03,04,05,06;",      // a date stored already
        "2008-05-14:01,02,03,04,05,06;43-",   // a bonus number above N
        "2008-05-18:01,02,03,04,05,06;",      // the day after today
        "9999-12-31:01,02,03,04,05,06;",      // far in the future
        "2008-05-\x1b[2J:01,02,03,04,05,06;", // a control character in the date
    };
    for (const char* line : bad) {
        const FeedReading reading = readFeedReply(reply(good + line + "\n2008-05-16:1,2,3,4,5,7;\n"),
                                                  {6, 42, 1}, {"2000-01-01"}, kToday);
        const std::string message = reading.completed.message();
        EXPECT_FALSE(reading.completed.ok()) << line;
        EXPECT_EQ(message.rfind("line 4 (", 0), 0u) << message;
        // The line is the service's text: the message shows it quoted, without control characters.
        EXPECT_TRUE(std::none_of(message.begin(), message.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20;
        })) << message;
        EXPECT_EQ(datesOf(reading.draws), std::vector<std::string>{"2008-05-10"}) << line;
    }
    const FeedReading future =
        readFeedReply(reply("2008-05-18:01,02,03,04,05,06;\n"), {6, 42, 0}, {}, kToday);
    EXPECT_TRUE(future.draws.empty());
    EXPECT_NE(future.completed.message().find("after today, 2008-05-17"), std::string::npos)
        << future.completed.message();
}

TEST(DrawFeed, EveryShapeIsSentAndReadBackWhileASixNumberLineStaysAsItWas)
{
    const struct {
        kw::GameShape shape;
        kw::Draw draw;
        const char* line;
    } cases[] = {
        {{6, 49, 1, 0, 0}, {"2008-05-14", {3, 15, 22, 31, 40, 44}, {7}}, "2008-05-14:03,15,22,31,40,44;07-"},
        {{5, 69, 0, 1, 26}, {"2008-05-14", {3, 11, 24, 40, 62}, {}, {17}}, "2008-05-14:03,11,24,40,62;;17"},
        {{5, 50, 0, 2, 12},
         {"2008-05-14", {6, 11, 25, 28, 50}, {}, {3, 12}},
         "2008-05-14:06,11,25,28,50;;03,12"},
        {{7, 50, 1, 0, 0},
         {"2008-05-14", {1, 4, 8, 18, 27, 42, 50}, {19}},
         "2008-05-14:01,04,08,18,27,42,50;19-"},
        {{7, 47, 3, 0, 0},
         {"2008-05-14", {2, 9, 14, 21, 30, 38, 47}, {5, 0, 40}},
         "2008-05-14:02,09,14,21,30,38,47;05--40"},
        {{6, 90, 1, 1, 90},
         {"2008-05-14", {5, 17, 33, 48, 71, 90}, {2}, {90}},
         "2008-05-14:05,17,33,48,71,90;02-;90"},
        {{5, 35, 0, 0, 0}, {"2008-05-14", {1, 2, 3, 4, 35}}, "2008-05-14:01,02,03,04,35;"},
    };
    for (const auto& test : cases) {
        const std::string text = writeFeedReply({test.draw}, test.shape, "1 draw");
        EXPECT_EQ(text, std::string("KestrelwingData\n1 draw\n") + test.line + "\n");
        const FeedReading reading = readFeedReply(text, test.shape, {}, kToday);
        ASSERT_TRUE(reading.completed.ok()) << test.line << ": " << reading.completed.message();
        ASSERT_EQ(reading.draws.size(), 1u) << test.line;
        EXPECT_EQ(reading.draws[0].numbers, test.draw.numbers) << test.line;
        EXPECT_EQ(reading.draws[0].bonus, test.draw.bonus) << test.line;
        EXPECT_EQ(reading.draws[0].second, test.draw.second) << test.line;
    }
}

TEST(DrawFeed, TheLinesOfAGameOfAnotherShapeAreCheckedByEachDrum)
{
    const kw::GameShape euroMillions{5, 50, 0, 2, 12};
    // Stars sent in drawn order are kept ascending; the shortest line of five numbers and two stars is 25.
    const FeedReading read = readFeedReply(reply("2008-05-10:1,2,3,4,5;;9,2\n2008-05-14:1,2,3,4,5;;1\n"),
                                           euroMillions, {}, kToday);
    ASSERT_EQ(read.draws.size(), 1u);
    EXPECT_EQ(read.draws[0].second, (kw::SecondNumbers{2, 9}));
    EXPECT_TRUE(read.completed.ok()) << "a line of 24 characters ends the draws quietly";

    const struct {
        const char* line;
        const char* problem;
    } bad[] = {
        {"2008-05-14:01,02,03,04,05;;03,13",
         "the second drum's two numbers must be distinct and within 1..12"},
        {"2008-05-14:01,02,03,04,05;;03,03",
         "the second drum's two numbers must be distinct and within 1..12"},
        {"2008-05-14:01,02,03,04,05;;03", "expected two numbers of the second drum separated by ','"},
        {"2008-05-14:01,02,03,04,05;03,04",
         "expected a date, ':', five numbers, ';' and the bonus numbers, ';' and "
         "the numbers of the second drum"},
        {"2008-05-14:01,02,03,04,05,06;;03,04", "expected five numbers separated by ','"},
        {"2008-05-14:01,02,03,04,51;;03,04", "the five numbers must be distinct, ascending and within 1..50"},
    };
    for (const auto& test : bad) {
        const FeedReading reading =
            readFeedReply(reply(test.line + std::string("\n")), euroMillions, {}, kToday);
        EXPECT_TRUE(reading.draws.empty()) << test.line;
        EXPECT_EQ(reading.completed.message(),
                  "line 3 (\"" + std::string(test.line) + "\"): " + test.problem);
    }
}

// A later draw of a date carries its round, so that a reply missing an earlier round still says which
// draw it holds.
TEST(DrawFeed, TheRoundsOfADateAreWrittenAndReadWithThem)
{
    kw::Draw second = draw("2008-05-14", {3, 15, 22, 31, 40, 44}, 7);
    second.round = 2;
    const kw::DrawList sent = {draw("2008-05-10", {1, 2, 3, 4, 5, 6}, 8),
                               draw("2008-05-14", {1, 2, 3, 4, 5, 7}, 9), second};
    const std::string text = writeFeedReply(sent, {6, 45, 1}, "3 draws");
    EXPECT_EQ(text,
              "KestrelwingData\n3 draws\n2008-05-10:01,02,03,04,05,06;08-\n2008-05-14:01,02,03,04,05,07;09-\n"
              "2008-05-14#2:03,15,22,31,40,44;07-\n");
    FeedReading reading = readFeedReply(text, {6, 45, 1}, {}, kToday);
    ASSERT_TRUE(reading.completed.ok()) << reading.completed.message();
    ASSERT_EQ(reading.draws.size(), 3u);
    EXPECT_EQ(reading.draws[1].round, 1);
    EXPECT_EQ(reading.draws[2].round, 2);

    // Round 1 of the date left out: round 2 alone is round 2 still.
    reading = readFeedReply(writeFeedReply({sent[0], second}, {6, 45, 1}, "2 draws"), {6, 45, 1}, {}, kToday);
    ASSERT_TRUE(reading.completed.ok()) << reading.completed.message();
    ASSERT_EQ(reading.draws.size(), 2u);
    EXPECT_EQ(reading.draws[1].date, "2008-05-14");
    EXPECT_EQ(reading.draws[1].round, 2);

    // A later round of a game with a second drum carries its round and its second drum alike.
    kw::Draw powerball{"2008-05-14", {3, 11, 24, 40, 62}, {}, {17}};
    powerball.round = 2;
    const kw::GameShape shape{5, 69, 0, 1, 26};
    const std::string line = writeFeedReply({powerball}, shape, "1 draw");
    EXPECT_EQ(line, "KestrelwingData\n1 draw\n2008-05-14#2:03,11,24,40,62;;17\n");
    reading = readFeedReply(line, shape, {}, kToday);
    ASSERT_TRUE(reading.completed.ok()) << reading.completed.message();
    ASSERT_EQ(reading.draws.size(), 1u);
    EXPECT_EQ(reading.draws[0].round, 2);
    EXPECT_EQ(reading.draws[0].second, kw::SecondNumbers{17});

    // A line without its round, dated as the line before, is the next round, as the service has
    // always written them.
    reading = readFeedReply(reply("2008-05-14:01,02,03,04,05,07;\n2008-05-14:03,15,22,31,40,44;\n"),
                            {6, 45, 0}, {}, kToday);
    ASSERT_EQ(reading.draws.size(), 2u);
    EXPECT_EQ(reading.draws[1].round, 2);
}

TEST(DrawFeed, ARoundThatCannotBeStopsWithItsLine)
{
    struct Case {
        const char* lines;
        const char* message;
    };
    const Case cases[] = {
        {"2008-05-14#2:01,02,03,04,05,07;\n2008-05-14#2:03,15,22,31,40,44;\n",
         "line 4 (\"2008-05-14#2:03,15,22,31,40,44;\"): round 2 of 2008-05-14 comes after its round 2 on the "
         "line "
         "before"},
        {"2008-05-14:01,02,03,04,05,07;\n2008-05-14#2:01,02,03,04,05,07;\n",
         "line 4 (\"2008-05-14#2:01,02,03,04,05,07;\"): it repeats the draw of 2008-05-14 on the line "
         "before"},
        {"2008-05-14:01,02,03,04,05,07;\n2008-05-16#x:03,15,22,31,40,44;\n",
         "line 4 (\"2008-05-16#x:03,15,22,31,40,44;\"): \"x\" is no round 1..99"},
        {"2008-05-14:01,02,03,04,05,07;\n2000-01-01#2:03,15,22,31,40,44;\n",
         "line 4 (\"2000-01-01#2:03,15,22,31,40,44;\"): a draw of 2000-01-01 is stored already"},
    };
    for (const Case& c : cases) {
        const FeedReading reading = readFeedReply(reply(c.lines), {6, 45, 0}, {"2000-01-01"}, kToday);
        EXPECT_EQ(reading.completed.message(), c.message);
        EXPECT_EQ(reading.draws.size(), 1u) << c.lines;
    }
}
