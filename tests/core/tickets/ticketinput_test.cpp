#include "core/model/failure.h"
#include "core/tickets/amount.h"
#include "core/tickets/resultfiletickets.h"
#include "core/tickets/ticketrules.h"
#include "core/tickets/typedtickets.h"
#include "filtration/scratchfolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace kw::tickets {
namespace {

/// Six numbers of 1..49 with a bonus number.
constexpr GameShape kSixOf49{6, 49, 1, 0, 0};

TEST(TicketAmountTest, OnlyNonNegativeAmountsWithTwoDecimalsAtMostAreRead)
{
    const std::pair<const char*, std::optional<Cents>> cases[] = {
        {"2", 200},
        {"2.5", 250},
        {"0.05", 5},
        {"1000000.00", 100'000'000},
        {"0", 0},
        {"-1", std::nullopt},
        {"1.005", std::nullopt},
        {"", std::nullopt},
        {"1.", std::nullopt},
        {".5", std::nullopt},
        {"1,000", std::nullopt},
        {" 2", std::nullopt},
        {"2e3", std::nullopt},
        {"1000000000001", std::nullopt},
    };
    for (const auto& [text, cents] : cases) {
        EXPECT_EQ(parseAmount(text), cents) << text;
    }
    EXPECT_EQ(amountText(100'000'000), "1000000.00");
    EXPECT_EQ(amountText(5), "0.05");
    EXPECT_EQ(amountText(-1250), "-12.50");
}

TEST(TypedTicketsTest, TicketsAreTypedAsTheEditorTakesADraw)
{
    const auto reading =
        parseTypedTickets("01,06,12,20,31,46\n46,1,6,12,20,31; 3, 4, 5, 6, 7, 8 9,10,11,12,13,14", kSixOf49);
    ASSERT_TRUE(reading.ok()) << reading.message();
    EXPECT_EQ(*reading, (std::vector<Ticket>{{{1, 6, 12, 20, 31, 46}},
                                             {{1, 6, 12, 20, 31, 46}},
                                             {{3, 4, 5, 6, 7, 8}},
                                             {{9, 10, 11, 12, 13, 14}}}));
}

TEST(TypedTicketsTest, ABadTicketRefusesTheWholeTextAndIsNamed)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1,2,3,4,5,6\n1,2,3,4,5,50", "Ticket 2 \"1,2,3,4,5,50\" is not six distinct numbers in 1..49"},
        {"1,2,3,4,5,5", "Ticket 1 \"1,2,3,4,5,5\" is not six distinct numbers in 1..49"},
        {"1,2,3,4,5", "Ticket 1 \"1,2,3,4,5\""},
        {"1,2,3,4,5,6,7", "Ticket 1 \"1,2,3,4,5,6,7\""},
        {"0,1,2,3,4,5", "Ticket 1 \"0,1,2,3,4,5\""},
        {"1,2,3,4,5,x", "Ticket 1 \"1,2,3,4,5,x\""},
        {"  \n ", "There is no ticket to record."},
    };
    for (const auto& [text, error] : cases) {
        const auto reading = parseTypedTickets(text, kSixOf49);
        EXPECT_FALSE(reading.ok()) << text;
        EXPECT_NE(reading.message().find(error), std::string::npos) << reading.message();
    }
}

TEST(TypedTicketsTest, ATicketOfAGameWithASecondDrumHoldsItsNumbersAfterAPlus)
{
    constexpr GameShape powerball{5, 69, 0, 1, 26};
    const auto reading = parseTypedTickets("62,3,11,24,40+17; 1,2,3,4,5 + 26\n69,68,67,66,65 +1", powerball);
    ASSERT_TRUE(reading.ok()) << reading.message();
    EXPECT_EQ(*reading,
              (std::vector<Ticket>{
                  {{3, 11, 24, 40, 62}, {17}}, {{1, 2, 3, 4, 5}, {26}}, {{65, 66, 67, 68, 69}, {1}}}));
    EXPECT_EQ(ticketText(reading->front()), "03 11 24 40 62 + 17");

    constexpr GameShape euro{5, 50, 0, 2, 12};
    EXPECT_EQ(parseTypedTickets("1,2,3,4,5+12,3", euro).value(),
              (std::vector<Ticket>{{{1, 2, 3, 4, 5}, {3, 12}}}));
    const std::pair<const char*, GameShape> refused[] = {
        {"1,2,3,4,5", powerball},
        {"1,2,3,4,5+27", powerball},
        {"1,2,3,4,5+1,2", powerball},
        {"1,2,3,4,5+", powerball},
        {"1,2,3,4,70+1", powerball},
        {"1,2,3,4,5+3,3", euro},
        {"1,2,3,4,5,6+1", {6, 49, 1, 0, 0}},
        {"1,2,3,4,5+1+2", powerball},
    };
    for (const auto& [text, shape] : refused) {
        EXPECT_FALSE(parseTypedTickets(text, shape).ok()) << text;
    }
    EXPECT_NE(parseTypedTickets("1,2,3,4,5", powerball)
                  .message()
                  .find("Ticket 1 \"1,2,3,4,5\" is not five distinct numbers in 1..69 + one number in 1..26"),
              std::string::npos);
    EXPECT_EQ(notATicketText(euro), "is not five distinct numbers in 1..50 + two distinct numbers in 1..12");
    EXPECT_EQ(notATicketText({7, 50, 1, 0, 0}), "is not seven distinct numbers in 1..50");
}

TEST(ResultFileTicketsTest, TextAndRecordFilesGiveTheirTicketsOrNameTheirFirstBadOne)
{
    filtration::test::ScratchFolder folder;
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder.file(name), std::ios::binary) << bytes;
        return folder.file(name);
    };
    const auto text = write("good.txt", " 01 02 03 04 05 06\r\n\r\n 07 08 09 10 11 12\r\n");
    EXPECT_EQ(readResultTickets(text, true, kSixOf49).value(),
              (std::vector<Ticket>{{{1, 2, 3, 4, 5, 6}}, {{7, 8, 9, 10, 11, 12}}}));

    const auto bad = write("bad.txt", " 01 02 03 04 05 06\r\n 01 02 03 04 05 50\r\n");
    const auto refused = readResultTickets(bad, true, kSixOf49);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(), bad.string() +
                                     ": line 2 \" 01 02 03 04 05 50\" is not six distinct numbers in 1..49; "
                                     "no ticket was recorded.");

    filtration::test::writeRecords(folder.file("good.dat"), {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 49}});
    EXPECT_EQ(readResultTickets(folder.file("good.dat"), false, kSixOf49)->size(), 2u);
    filtration::test::writeRecords(folder.file("bad.dat"), {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 50}});
    const auto badRecords = readResultTickets(folder.file("bad.dat"), false, kSixOf49);
    EXPECT_FALSE(badRecords.ok());
    EXPECT_NE(badRecords.message().find("record 2 is not six distinct ascending numbers in 1..49"),
              std::string::npos);

    const auto empty = write("empty.txt", "");
    EXPECT_EQ(readResultTickets(empty, true, kSixOf49).message(), empty.string() + " holds no ticket.");
    const auto missing = readResultTickets(folder.file("missing.txt"), true, kSixOf49);
    EXPECT_EQ(missing.message(), "Cannot open " + folder.file("missing.txt").string());
}

TEST(ResultFileTicketsTest, FilesOfEveryShapeGiveTicketsOfTheirMainNumbersAndSecondDrum)
{
    filtration::test::ScratchFolder folder;
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder.file(name), std::ios::binary) << bytes;
        return folder.file(name);
    };
    constexpr GameShape powerball{5, 69, 0, 1, 26};
    const auto text = write("powerball.txt", " 03 11 24 40 62 + 17\r\n\r\n 01 02 03 04 05 + 26\r\n");
    EXPECT_EQ(readResultTickets(text, true, powerball).value(),
              (std::vector<Ticket>{{{3, 11, 24, 40, 62}, {17}}, {{1, 2, 3, 4, 5}, {26}}}));
    const auto noPowerball = write("nopowerball.txt", " 03 11 24 40 62 + 17\n 01 02 03 04 05\n");
    EXPECT_EQ(
        readResultTickets(noPowerball, true, powerball).message(),
        noPowerball.string() +
            ": line 2 \" 01 02 03 04 05\" is not five distinct numbers in 1..69 + one number in 1..26; no "
            "ticket was recorded.");

    // Records of k + s bytes: five and two of EuroMillions, seven of Lotto Max.
    constexpr GameShape euromillions{5, 50, 0, 2, 12};
    const auto euro =
        write("euro.dat", std::string("\x01\x02\x03\x04\x32\x05\x0c\x0a\x14\x1e\x28\x31\x01\x02", 14));
    EXPECT_EQ(readResultTickets(euro, false, euromillions).value(),
              (std::vector<Ticket>{{{1, 2, 3, 4, 50}, {5, 12}}, {{10, 20, 30, 40, 49}, {1, 2}}}));
    constexpr GameShape lottoMax{7, 50, 1, 0, 0};
    const auto max = write("max.dat", std::string("\x01\x02\x03\x04\x05\x06\x32", 7));
    EXPECT_EQ(readResultTickets(max, false, lottoMax).value(),
              (std::vector<Ticket>{{{1, 2, 3, 4, 5, 6, 50}}}));
    EXPECT_FALSE(readResultTickets(euro, false, lottoMax).ok()); // 14 bytes: two records, neither of seven
}

TEST(TicketRulesTest, ASetNeedsADateADrawAndPlayableTickets)
{
    TicketSet set;
    set.firstDate = "2024-11-06";
    set.drawCount = 2;
    set.tickets = {{{1, 2, 3, 4, 5, 6}}, {{1, 2, 3, 4, 6, 5}}};
    EXPECT_NE(checkTicketSet(set, kSixOf49).message().find("Ticket 2 (01 02 03 04 06 05)"),
              std::string::npos);
    set.tickets.pop_back();
    EXPECT_TRUE(checkTicketSet(set, kSixOf49).ok());
    set.drawCount = 0;
    EXPECT_FALSE(checkTicketSet(set, kSixOf49).ok());
    set.drawCount = 1;
    set.firstDate = "2024-02-30";
    EXPECT_FALSE(checkTicketSet(set, kSixOf49).ok());

    // A ticket of another game's shape is none of this game's.
    set.firstDate = "2024-11-06";
    set.tickets = {{{1, 2, 3, 4, 5}, {7}}};
    EXPECT_NE(checkTicketSet(set, kSixOf49).message().find("Ticket 1 (01 02 03 04 05 + 07)"),
              std::string::npos);
    EXPECT_TRUE(checkTicketSet(set, {5, 69, 0, 1, 26}).ok());
    EXPECT_FALSE(checkTicketSet(set, {5, 69, 0, 1, 6}).ok());
}

TEST(TicketRulesTest, ASetRefusedForItsDateDrawsOrTicketsSaysSoInWordsTheWindowTranslates)
{
    const auto setOf = [](const char* date, int draws, std::size_t tickets) {
        TicketSet set;
        set.firstDate = date;
        set.drawCount = draws;
        set.tickets.assign(tickets, Ticket{{1, 2, 3, 4, 5, 6}});
        return set;
    };
    const std::pair<TicketSet, const char*> cases[] = {
        {setOf("2024-02-30", 1, 1), "The draw date \"2024-02-30\" is not a date written yyyy-mm-dd."},
        {setOf("2024-11-06", 10'001, 1), "Tickets are played for 1 to 10000 draws, not 10001."},
        {setOf("2024-11-06", 1, 0), "There is no ticket to record."},
        {setOf("2024-11-06", 1, kMaxTicketsPerSet + 1),
         "A set of tickets holds at most 100000 tickets, not 100001; no ticket was recorded."},
    };
    for (const auto& [set, english] : cases) {
        const Expected<void> checked = checkTicketSet(set, kSixOf49);
        ASSERT_FALSE(checked.ok()) << english;
        EXPECT_EQ(checked.message(), english);
        ASSERT_NE(checked.failure().windowText(), nullptr) << english;
        EXPECT_STREQ(checked.failure().windowText()->source().context, "Tickets");
    }
    EXPECT_NE(parseTypedTickets(" ", kSixOf49).failure().windowText(), nullptr);
}

} // namespace
} // namespace kw::tickets
