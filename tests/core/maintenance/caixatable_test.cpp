/*
 * Checks how Mega-Sena results are read from the old web page and from a workbook sheet. The page
 * comes from a fixture and goes through readOfficialPage; sheets are built in memory by sheetOf
 * and go through readOfficialTable by way of readSheet. Both give an OfficialReading of draws and
 * skipped rows, or a message that names the row at fault. The last tests check the header
 * detection and the date conversions by themselves.
 */
#include "core/maintenance/official/caixatablereader.h"
#include "core/maintenance/official/officialfields.h"
#include "core/maintenance/official/officialformat.h"
#include "maintenance/officialfixtures.h"

#include <gtest/gtest.h>

using namespace kw::maintenance;
using officialtest::fixture;
using officialtest::gameOf;

namespace {

// Nine headings, the last of them after the numbers. A row may stop before that last cell, as most
// rows below do with eight, but may not run past it.
const std::vector<std::string> kWorkbookHeader = {"Concurso", "Data do Sorteio", "Bola1",
                                                  "Bola2",    "Bola3",           "Bola4",
                                                  "Bola5",    "Bola6",           "Ganhadores 6 acertos"};

// A workbook's sheet: the header in row 1, then the rows given.
ResultsTable sheetOf(std::vector<std::vector<std::string>> rows)
{
    // Row positions count from 1 and the header takes the first, so the first row given is row 2
    // in every message, and table.rows[1] in the code. The rows are taken by value, which lets
    // their cells be moved out.
    ResultsTable table;
    table.rows.push_back({1, kWorkbookHeader});
    int position = 1;
    for (std::vector<std::string>& cells : rows) {
        table.rows.push_back({++position, std::move(cells)});
    }
    return table;
}

kw::Expected<OfficialReading> readSheet(const ResultsTable& table)
{
    return readOfficialTable(OfficialFormat::CaixaWorkbook, table, gameOf(60, 0));
}

} // namespace

// CAIXA's old page: one row per concurso, numbers in the order drawn, a concurso of two winners
// spanning two rows, the second holding only the second winner's city.
TEST(CaixaTable, TheOldPageGivesTheSeedsDraws)
{
    const std::string page = fixture("BRMEGASENA_legacy_D_MEGA.HTM");
    // The format is recognised from the page's content, before any reading.
    EXPECT_EQ(detectPageFormat(page), OfficialFormat::CaixaPage);
    const kw::Expected<OfficialReading> reading =
        readOfficialPage(OfficialFormat::CaixaPage, page, gameOf(60, 0));
    // The draws are used below, so a failed reading has to end the test here.
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->draws.size(), 5u);
    officialtest::expectDraw(reading->draws.front(), {"1996-03-11", 1, {41, 5, 4, 52, 30, 33}, {}, 1},
                             "first");
    officialtest::expectDraw(reading->draws.back(), {"1996-04-08", 1, {1, 19, 46, 6, 16, 2}, {}, 5}, "last");
    officialtest::expectSeedsMegaSena(*reading);
    // Rows left out are recorded with a reason and a position. The header is row 1 and concursos 1
    // to 3 take rows 2 to 4, so the extra city row is row 5.
    ASSERT_EQ(reading->skipped.size(), 2u);
    EXPECT_EQ(reading->skipped[0].reason, "the header");
    EXPECT_EQ(reading->skipped[1].reason, "holds no concurso number"); // the city of concurso 3's winner
    EXPECT_EQ(reading->skipped[1].position, 5);
    // The page is CAIXA's table, not a page that stands in for results.
    EXPECT_EQ(readOfficialCsv(OfficialFormat::Uk, page, gameOf(60, 0)).message(),
              "the site answered a page, not results");
}

TEST(CaixaTable, ASheetsCellsAreReadAsTheWorkbookWritesThem)
{
    // A number cell of a day number (1996-03-11 in the 1900 system), and a date cell written yyyy-mm-dd.
    ResultsTable table = sheetOf({{"1", "35135", "4", "5", "30", "33", "41", "52"},
                                  {"2", "1996-03-18", "9", "37", "39", "41", "43", "49", "1"}});
    // Not const: the same table is read again after the switch to the other date system.
    kw::Expected<OfficialReading> reading = readSheet(table);
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->draws.size(), 2u);
    EXPECT_EQ(reading->draws[0].date, "1996-03-11");
    officialtest::expectSeedsMegaSena(*reading);
    // The same day in the 1904 system.
    table.dates1904 = true;
    table.rows[1].cells[1] = "33673";
    reading = readSheet(table);
    ASSERT_TRUE(reading.ok()) << reading.message();
    EXPECT_EQ(reading->draws[0].date, "1996-03-11");
}

TEST(CaixaTable, ARowThatIsNoDrawIsRefusedNamingTheRow)
{
    // Each case is a sheet with a single row below the header, and the whole message is compared,
    // so a change of wording in the reader has to be made here too.
    struct Case {
        const char* name;
        std::vector<std::string> row;
        std::string message;
    };
    // Dates are checked for their form first, then for being a real day, then against today and
    // the game's first year. The short row has five cells, so the sixth, "Bola4", is the first one
    // missing; the long row has eight cells plus two, one more than the nine headings. The future
    // date relies on 2027-01-01 being the reader's today, as the message spells out.
    const Case cases[] = {
        {"a date of another form",
         {"1", "1996-3-11", "4", "5", "30", "33", "41", "52"},
         "row 2: the date \"1996-3-11\" is no real date written dd/mm/yyyy"},
        {"no such day",
         {"1", "31/02/1996", "4", "5", "30", "33", "41", "52"},
         "row 2: the date \"31/02/1996\" is no real date written dd/mm/yyyy"},
        {"the missing day 60 of 1900",
         {"1", "60", "4", "5", "30", "33", "41", "52"},
         "row 2: the date \"60\" is no real date written dd/mm/yyyy"},
        {"a row that stops before its numbers",
         {"1", "11/03/1996", "4", "5", "30"},
         "row 2: the row ends before its \"Bola4\" cell"},
        {"a cell no heading names",
         {"1", "11/03/1996", "4", "5", "30", "33", "41", "52", "0", "extra"},
         "row 2: the row has 10 cells, where the header has 9"},
        {"a number that is none",
         {"1", "11/03/1996", "4", "5", "30", "33", "41", "5x"},
         "row 2: the number \"5x\" is no whole number"},
        {"a concurso number that is none",
         {"um", "11/03/1996", "4", "5", "30", "33", "41", "52"},
         "row 2: the concurso number \"um\" is no whole number"},
        {"a number twice",
         {"1", "11/03/1996", "4", "5", "30", "33", "41", "41"},
         "row 2: the main numbers 4 5 30 33 41 41 are not six distinct numbers within 1..60"},
        {"a date after today",
         {"9999", "01/01/2030", "4", "5", "30", "33", "41", "52"},
         "row 2: the date 2030-01-01 is after today, 2027-01-01: no draw has been held on it yet"},
        {"a date before the game",
         {"1", "11/03/1995", "4", "5", "30", "33", "41", "52"},
         "row 2: the date 1995-03-11 is before 1996, the year of the first draw of Mega-Sena"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readSheet(sheetOf({c.row})).message(), c.message) << c.name;
    }
}

// CAIXA's table gives six numbers and no second drum: a game of another shape refuses it as the
// collector refuses any draw that does not fit the game.
TEST(CaixaTable, AGameOfAnotherShapeRefusesTheTable)
{
    const ResultsTable table = sheetOf({{"1", "11/03/1996", "4", "5", "30", "33", "41", "52"}});
    // A game of five numbers: the six in the row are refused for their count, though each lies
    // within 1..60.
    EXPECT_EQ(readOfficialTable(OfficialFormat::CaixaWorkbook, table, gameOf({5, 60, 0})).message(),
              "row 2: the main numbers 4 5 30 33 41 52 are not five distinct numbers within 1..60");
    // The six main numbers fit this game, so the missing number of the second drum is what refuses
    // the row.
    EXPECT_EQ(readOfficialTable(OfficialFormat::CaixaWorkbook, table, gameOf({6, 60, 0, 1, 20})).message(),
              "row 2: the draw holds no numbers of the second drum, the game one");
}

// Two rows of one date: the same numbers are one draw; other numbers refuse the table, since
// Mega-Sena draws once a day.
TEST(CaixaTable, TwoRowsOfOneDateFollowTheOneRule)
{
    const std::vector<std::string> first = {"1", "11/03/1996", "4", "5", "30", "33", "41", "52"};
    // The second row holds the same six numbers in reverse, so draws are compared without regard
    // to order. The repeat is skipped with a reason and does not count as an error.
    const kw::Expected<OfficialReading> twice =
        readSheet(sheetOf({first, {"1", "11/03/1996", "52", "41", "33", "30", "5", "4"}}));
    ASSERT_TRUE(twice.ok()) << twice.message();
    EXPECT_EQ(twice->draws.size(), 1u);
    EXPECT_EQ(twice->skipped.back().reason, "repeats the draw of row 2");
    // A different concurso number does not help: the date alone decides that the rows clash. The
    // later row is blamed and the message points back to the earlier one.
    EXPECT_EQ(readSheet(sheetOf({first, {"2", "11/03/1996", "9", "37", "39", "41", "43", "49"}})).message(),
              "row 3: the draw of 1996-03-11 is given again with other numbers (first on row 2); Mega-Sena "
              "holds one draw a day");
}

TEST(CaixaTable, OnlyCaixasHeaderStartsTheTable)
{
    EXPECT_TRUE(startsCaixaTable(kWorkbookHeader));
    // The older headings are accepted too. \xC2\xAA is the ordinal sign in UTF-8, and the space
    // after it is needed: it ends the hex escape, which would otherwise take in the D of "Dezena"
    // as another digit.
    EXPECT_TRUE(
        startsCaixaTable({"Concurso", "Data Sorteio", "1\xC2\xAA Dezena", "2\xC2\xAA Dezena",
                          "3\xC2\xAA Dezena", "4\xC2\xAA Dezena", "5\xC2\xAA Dezena", "6\xC2\xAA Dezena"}));
    // All six number columns must be there, and the first two headings must match as well, as the
    // next check shows.
    EXPECT_FALSE(
        startsCaixaTable({"Concurso", "Data do Sorteio", "Bola1", "Bola2", "Bola3", "Bola4", "Bola5"}));
    EXPECT_FALSE(startsCaixaTable({"Draw", "Date", "Bola1", "Bola2", "Bola3", "Bola4", "Bola5", "Bola6"}));
    EXPECT_FALSE(startsCaixaTable({}));

    ResultsTable other;
    other.rows.push_back({1, {"Draw", "Date"}});
    // An unknown header gives no format at all, whereas reading the table in a format named by the
    // caller gives a message that quotes the header found.
    EXPECT_EQ(detectTableFormat(other, true), std::nullopt);
    EXPECT_EQ(readSheet(other).message(),
              "row 1: this is not CAIXA's header \"Concurso\", \"Data do Sorteio\", \"Bola1\" .. \"Bola6\": "
              "\"Draw, Date\"");
    // A table without any row has its own message, since there is no header to quote.
    EXPECT_EQ(readSheet(ResultsTable()).message(), "the table is empty: it holds not even CAIXA's header");
    // The header tells the workbook's format in a workbook, the page's in a page.
    EXPECT_EQ(detectTableFormat(sheetOf({}), true), OfficialFormat::CaixaWorkbook);
    EXPECT_EQ(detectTableFormat(sheetOf({}), false), OfficialFormat::CaixaPage);
}

TEST(OfficialFields, WorkbookDayNumbersAreDates)
{
    // An empty date stands for a day number that is no date.
    struct Case {
        long long day;
        bool dates1904;
        const char* date;
    };
    // The 1900 system counts a 29 February 1900 that never was. Day 59 is therefore 28 February,
    // 60 is no date and 61 is 1 March. Day 0 is also no date there, but in the 1904 system it is
    // the first day, 1 January 1904, and only negative numbers are refused.
    const Case cases[] = {{1, false, "1900-01-01"},
                          {59, false, "1900-02-28"},
                          {60, false, ""},
                          {61, false, "1900-03-01"},
                          {0, false, ""},
                          {35135, false, "1996-03-11"},
                          {46011, false, "2025-12-20"},
                          {0, true, "1904-01-01"},
                          {33673, true, "1996-03-11"},
                          {-1, true, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(isoDateFromDayNumber(c.day, c.dates1904), c.date)
            << c.day << (c.dates1904 ? " (1904)" : "");
    }
    EXPECT_EQ(slashedDate("20/12/2025", DateOrder::DayFirst), "2025-12-20");
    // 2025 is no leap year, so the form is right but the day does not exist.
    EXPECT_EQ(slashedDate("29/02/2025", DateOrder::DayFirst), "");
    // Only the slashed form is taken here, so the yyyy-mm-dd cells that a sheet may hold have to
    // be recognised by other means.
    EXPECT_EQ(slashedDate("2025-12-20", DateOrder::DayFirst), "");
}
