#include "core/maintenance/official/bclcreader.h"
#include "core/maintenance/official/officialfields.h"
#include "core/maintenance/official/officialformat.h"
#include "core/maintenance/official/tattsreader.h"
#include "core/maintenance/official/texasreader.h"
#include "core/maintenance/official/ukreader.h"
#include "maintenance/officialfixtures.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

using namespace kw::maintenance;
using officialtest::ExpectedDraw;
using officialtest::fixture;
using officialtest::gameOf;
using officialtest::withLine;

namespace {

struct FixtureCase {
    const char* file;
    OfficialFormat format;
    int ballCount;
    int bonusCount;
    std::size_t draws;
    ExpectedDraw first;
    ExpectedDraw last;
};

const FixtureCase kFixtures[] = {
    {"CA649.csv",
     OfficialFormat::Bclc,
     49,
     1,
     39,
     {"1982-06-12", 1, {3, 11, 12, 14, 41, 43}, {13}, 1},
     {"2025-11-05", 1, {5, 16, 17, 30, 35, 46}, {6}, 4361}},
    // Newest first, numbers in the order drawn: read as they are.
    {"UKLOTTO.csv",
     OfficialFormat::Uk,
     59,
     1,
     39,
     {"2022-06-18", 1, {14, 39, 11, 59, 42, 36}, {21}, 2764},
     {"2021-12-22", 1, {20, 52, 13, 45, 14, 6}, {54}, 2713}},
    {"UKLOTTO_2019_raffles.csv",
     OfficialFormat::Uk,
     59,
     1,
     39,
     {"2018-12-29", 1, {40, 57, 45, 26, 31, 38}, {28}, 2402},
     {"2018-07-07", 1, {48, 18, 17, 54, 29, 52}, {1}, 2352}},
    {"UKLOTTO_2026.csv",
     OfficialFormat::Uk,
     59,
     1,
     14,
     {"2026-10-17", 1, {6, 19, 30, 45, 46, 57}, {50}, 3216},
     {"2026-09-26", 2, {11, 15, 17, 31, 38, 46}, {43}, 3210}},
    {"AUSATLOTTO.csv",
     OfficialFormat::Tatts,
     45,
     2,
     40,
     {"1997-02-01", 1, {25, 8, 15, 39, 34, 37}, {44, 42}, 1621},
     {"2014-05-24", 1, {45, 13, 28, 43, 11, 37}, {26, 27}, 3427}},
    // The 6/50 draws of 1992 fit a 6/54 game; the file gives no draw numbers.
    {"TXLOTTO.csv",
     OfficialFormat::Texas,
     54,
     0,
     40,
     {"1992-11-14", 1, {13, 16, 22, 29, 32, 36}, {}, 0},
     {"2025-01-15", 1, {24, 40, 29, 46, 42, 19}, {}, 0}},
};

class OfficialCsvFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(OfficialCsvFixture, ReadsEveryDrawInFileOrder)
{
    const FixtureCase& c = GetParam();
    const kw::Expected<OfficialReading> reading =
        readOfficialCsv(c.format, fixture(c.file), gameOf(c.ballCount, c.bonusCount));
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->draws.size(), c.draws);
    officialtest::expectDraw(reading->draws.front(), c.first, "first");
    officialtest::expectDraw(reading->draws.back(), c.last, "last");
}

TEST_P(OfficialCsvFixture, IsRecognisedByItsContent)
{
    EXPECT_EQ(detectCsvFormat(fixture(GetParam().file)), GetParam().format);
    EXPECT_FALSE(isZipArchive(fixture(GetParam().file)));
}

INSTANTIATE_TEST_SUITE_P(Samples, OfficialCsvFixture, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<FixtureCase>& param) {
                             std::string name = param.param.file;
                             name.erase(std::remove_if(name.begin(), name.end(),
                                                       [](char ch) { return !std::isalnum(ch); }),
                                        name.end());
                             return name;
                         });

TEST(OfficialCsv, TheTwoUkRoundsOfADateAreTwoDrawsInRoundOrder)
{
    const kw::Expected<OfficialReading> reading = readUkCsv(fixture("UKLOTTO_2026.csv"), gameOf(59, 1));
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->draws.size(), 14u);
    for (std::size_t i = 0; i < reading->draws.size(); i += 2) {
        EXPECT_EQ(reading->draws[i].date, reading->draws[i + 1].date);
        EXPECT_EQ(reading->draws[i].round, 1);
        EXPECT_EQ(reading->draws[i + 1].round, 2);
        EXPECT_EQ(reading->draws[i].drawNumber, reading->draws[i + 1].drawNumber);
    }
    EXPECT_EQ(reading->draws[1].numbers, (std::vector<int>{4, 9, 15, 32, 38, 42}));
}

TEST(OfficialCsv, BclcRowsOfOtherProductsAndLaterSequenceNumbersAreSkipped)
{
    std::string text = fixture("CA649.csv");
    text = withLine(text, 3, "\"MAX\",1,0,\"2009-09-25\",4,12,24,27,31,37,11\r", true);
    text = withLine(text, 4, "\"649\",1,1,\"1982-06-12\",1,2,3,4,5,6,0\r", true);
    const kw::Expected<OfficialReading> reading = readBclcCsv(text, gameOf(49, 1));
    ASSERT_TRUE(reading.ok()) << reading.message();
    EXPECT_EQ(reading->draws.size(), 39u);
    ASSERT_EQ(reading->skipped.size(), 3u);
    EXPECT_EQ(reading->skipped[0].position, 1); // the header
    EXPECT_EQ(reading->skipped[1].position, 3);
    EXPECT_NE(reading->skipped[1].reason.find("\"MAX\""), std::string::npos) << reading->skipped[1].reason;
    EXPECT_EQ(reading->skipped[2].position, 4);
    EXPECT_NE(reading->skipped[2].reason.find("sequence number 1"), std::string::npos)
        << reading->skipped[2].reason;
}

TEST(OfficialCsv, TexasBonusBallLinesAreSkippedAsNoSixNumberDraws)
{
    // Real lines around the bonus ball era; on 2003-06-18 the bonus ball repeats the main number 1.
    const std::string text = "Lotto Texas,5,3,2003,43,11,36,2,38,21\n"
                             "Lotto Texas,5,7,2003,1,28,11,41,17,40\n"
                             "Lotto Texas,6,18,2003,36,34,1,14,24,1\n"
                             "Lotto Texas,4,22,2006,6,21,31,28,26,13\n"
                             "Lotto Texas,4,26,2006,32,6,23,14,8,52\n";
    const kw::Expected<OfficialReading> reading = readTexasCsv(text, gameOf(54, 0));
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->draws.size(), 2u);
    EXPECT_EQ(reading->draws[0].date, "2003-05-03");
    EXPECT_EQ(reading->draws[1].date, "2006-04-26");
    EXPECT_EQ(reading->draws[1].numbers, (std::vector<int>{32, 6, 23, 14, 8, 52}));
    ASSERT_EQ(reading->skipped.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(reading->skipped[i].position, static_cast<int>(i) + 2);
        EXPECT_NE(reading->skipped[i].reason.find("Bonus Ball"), std::string::npos);
    }
}

TEST(OfficialCsv, TattsDividendsAreTheDrawsPrizes)
{
    const kw::Expected<OfficialReading> reading = readTattsCsv(fixture("AUSATLOTTO.csv"), gameOf(45, 2));
    ASSERT_TRUE(reading.ok()) << reading.message();
    const std::vector<PrizeTier>& first = reading->draws.front().prizes;
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0].rank, 1);
    EXPECT_EQ(first[0].label, "Division 1");
    EXPECT_EQ(first[0].amountCents, 39702597);
    EXPECT_EQ(first[0].winners, -1);
    EXPECT_EQ(first[4].amountCents, 2670);
    ASSERT_EQ(reading->draws.back().prizes.size(), 6u);
    EXPECT_EQ(reading->draws.back().prizes[5].amountCents, 1310);
}

struct BadLineCase {
    const char* name;
    const char* file;
    OfficialFormat format;
    int ballCount;
    int bonusCount;
    int line;
    const char* replacement;
    const char* inMessage;
};

const BadLineCase kBadLines[] = {
    {"BclcNumberIsNoNumber", "CA649.csv", OfficialFormat::Bclc, 49, 1, 5,
     "\"649\",4,0,\"1982-07-03\",3,9,x,13,20,43,34", "\"x\""},
    {"BclcNoSuchDay", "CA649.csv", OfficialFormat::Bclc, 49, 1, 7,
     "\"649\",6,0,\"1982-02-30\",8,20,21,25,31,41,33", "\"1982-02-30\""},
    {"BclcFieldsMissing", "CA649.csv", OfficialFormat::Bclc, 49, 1, 40, "\"649\",4361,0,\"2025-11-05\",5,16",
     "fields"},
    {"BclcNumberAboveN", "CA649.csv", OfficialFormat::Bclc, 49, 1, 3,
     "\"649\",2,0,\"1982-06-19\",8,33,36,37,39,50,9", "within 1..49"},
    {"BclcBonusAboveN", "CA649.csv", OfficialFormat::Bclc, 49, 1, 3,
     "\"649\",2,0,\"1982-06-19\",8,33,36,37,39,41,50", "bonus number 50"},
    {"UkNoSuchDay", "UKLOTTO.csv", OfficialFormat::Uk, 59, 1, 10,
     "31-Feb-2022,51,48,57,12,37,25,8,4,Lancelot,2756", "\"31-Feb-2022\""},
    {"UkNumberTwice", "UKLOTTO.csv", OfficialFormat::Uk, 59, 1, 2,
     "18-Jun-2022,14,39,11,59,42,14,21,4,Merlin,2764", "six distinct"},
    {"UkRoundIsNoNumber", "UKLOTTO_2026.csv", OfficialFormat::Uk, 59, 1, 3,
     "17-Oct-2026,two,4,9,15,32,38,42,2,,L4,Lotto5,3216", "round"},
    {"UkRoundGivenTwiceWithOtherNumbers", "UKLOTTO_2026.csv", OfficialFormat::Uk, 59, 1, 3,
     "17-Oct-2026,1,4,9,15,32,38,42,2,,L4,Lotto5,3216", "other numbers"},
    {"UkRafflesQuoteNotClosed", "UKLOTTO_2019_raffles.csv", OfficialFormat::Uk, 59, 1, 20,
     "14-Jul-2018,26,4,41,55,13,8,58,5,Merlin,\"AQUA74143806,2362", "not closed"},
    {"TattsSupplementaryMissing", "AUSATLOTTO.csv", OfficialFormat::Tatts, 45, 2, 7,
     "\"1631\",\"19970308\",\"23\",\"27\",\"30\",\"29\",\"42\",\"1\",\"13\"", "two supplementary"},
    {"TattsDividendIsNoAmount", "AUSATLOTTO.csv", OfficialFormat::Tatts, 45, 2, 2,
     "\"1623\",\"19970208\",\"16\",\"15\",\"11\",\"39\",\"9\",\"24\",\"41\",\"19\",\"lots\"", "\"lots\""},
    {"TattsSupplementaryAboveN", "AUSATLOTTO.csv", OfficialFormat::Tatts, 45, 2, 4,
     "\"1627\",\"19970222\",\"26\",\"7\",\"13\",\"4\",\"3\",\"22\",\"21\",\"46\"", "bonus number 46"},
    {"TattsDrawNumberRepeatedWithOtherNumbers", "AUSATLOTTO.csv", OfficialFormat::Tatts, 45, 2, 3,
     "\"1621\",\"19970201\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"44\",\"42\"", "other numbers"},
    {"TexasNoSuchMonth", "TXLOTTO.csv", OfficialFormat::Texas, 54, 0, 12,
     "Lotto Texas,13,23,1992,9,12,13,32,37,46", "\"13,23,1992\""},
    {"TexasFiveNumbers", "TXLOTTO.csv", OfficialFormat::Texas, 54, 0, 31,
     "Lotto Texas,12,25,2024,20,30,23,42,50", "six numbers"},
    {"TexasNumberAboveN", "TXLOTTO.csv", OfficialFormat::Texas, 54, 0, 40,
     "Lotto Texas,1,15,2025,24,40,29,46,42,55", "within 1..54"},
};

class OfficialCsvBadLine : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(OfficialCsvBadLine, RefusesTheWholeFileNamingTheLine)
{
    const BadLineCase& c = GetParam();
    const std::string text = withLine(fixture(c.file), c.line, c.replacement);
    const kw::Expected<OfficialReading> reading =
        readOfficialCsv(c.format, text, gameOf(c.ballCount, c.bonusCount));
    EXPECT_FALSE(reading.ok());
    EXPECT_EQ(reading.message().rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << reading.message();
    EXPECT_NE(reading.message().find(c.inMessage), std::string::npos) << reading.message();
}

INSTANTIATE_TEST_SUITE_P(Edits, OfficialCsvBadLine, ::testing::ValuesIn(kBadLines),
                         [](const ::testing::TestParamInfo<BadLineCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(OfficialCsv, AGameWithFewerNumbersRefusesTheFirstDrawOutsideIt)
{
    // The first UK draw of the sample holds 59.
    const kw::Expected<OfficialReading> reading = readUkCsv(fixture("UKLOTTO.csv"), gameOf(49, 1));
    EXPECT_FALSE(reading.ok());
    EXPECT_EQ(reading.message().rfind("line 2: ", 0), 0u) << reading.message();
    EXPECT_NE(reading.message().find("within 1..49"), std::string::npos) << reading.message();
}

TEST(OfficialCsv, AHugeFieldIsQuotedShortInTheMessage)
{
    const std::string huge(100000, '7');
    const kw::Expected<OfficialReading> reading = readBclcCsv(
        withLine(fixture("CA649.csv"), 2, "\"649\",1,0,\"" + huge + "\",3,11,12,14,41,43,13"), gameOf(49, 1));
    EXPECT_EQ(reading.message().rfind("line 2: ", 0), 0u) << reading.message();
    EXPECT_LT(reading.message().size(), 200u) << reading.message();
    EXPECT_NE(reading.message().find("(100000 bytes)"), std::string::npos) << reading.message();
}

TEST(OfficialCsv, ARepeatedDrawIsReadOnce)
{
    // Some saved Tatts files hold a run of draws twice.
    const std::string text = fixture("AUSATLOTTO.csv");
    const std::size_t start = text.find('\n') + 1;
    const std::string line2 = text.substr(start, text.find('\n', start) + 1 - start);
    const kw::Expected<OfficialReading> reading = readTattsCsv(text + line2, gameOf(45, 2));
    ASSERT_TRUE(reading.ok()) << reading.message();
    EXPECT_EQ(reading->draws.size(), 40u);
    ASSERT_EQ(reading->skipped.size(), 1u);
    EXPECT_EQ(reading->skipped[0].position, 41);
    EXPECT_EQ(reading->skipped[0].reason, "repeats the draw of line 2");
}

// Saturday Lotto draws once a day: two draw numbers on one date are no second draw but a conflict.
TEST(OfficialCsv, TwoDrawNumbersOfOneDateAreRefusedWhereTheGameDrawsOnce)
{
    const std::string text =
        "\"1701\",\"19971101\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\"\n"
        "\"1700\",\"19971101\",\"11\",\"12\",\"13\",\"14\",\"15\",\"16\",\"17\",\"18\"\n";
    const kw::Expected<OfficialReading> reading = readTattsCsv(text, gameOf(45, 2));
    EXPECT_EQ(reading.message(), "line 2: the draw of 1997-11-01 is given again with other numbers (first on "
                                 "line 1); Tattslotto holds one draw a day");
}

TEST(OfficialCsv, AGameWithFewerBonusBallsKeepsOnlyThose)
{
    const kw::Expected<OfficialReading> none = readBclcCsv(fixture("CA649.csv"), gameOf(49, 0));
    ASSERT_TRUE(none.ok()) << none.message();
    EXPECT_TRUE(none->draws.front().bonus.empty());
    const kw::Expected<OfficialReading> one = readTattsCsv(fixture("AUSATLOTTO.csv"), gameOf(45, 1));
    ASSERT_TRUE(one.ok()) << one.message();
    EXPECT_EQ(one->draws.front().bonus, std::vector<int>{44});
    const kw::Draw stored = readTattsCsv(fixture("AUSATLOTTO.csv"), gameOf(45, 2))->draws.front().toDraw();
    EXPECT_EQ(stored.numbers, (kw::Combination{8, 15, 25, 34, 37, 39}));
    EXPECT_EQ(stored.bonus, (kw::BonusNumbers{44, 42}));
}

TEST(OfficialCsv, AWebPageIsRefusedAsNoResults)
{
    const std::string cloudflare =
        "<!DOCTYPE html>\n<html lang=\"en-US\"><head><title>Just a moment...</title>"
        "<script src=\"/cdn-cgi/challenge-platform/h/g/orchestrate/chl_page/v1\">"
        "</script></head><body>Checking your browser - Cloudflare</body></html>\n";
    for (OfficialFormat format :
         {OfficialFormat::Bclc, OfficialFormat::Uk, OfficialFormat::Tatts, OfficialFormat::Texas}) {
        const kw::Expected<OfficialReading> reading = readOfficialCsv(format, cloudflare, gameOf(49, 1));
        EXPECT_FALSE(reading.ok());
        EXPECT_EQ(reading.message(),
                  "the site answered a Cloudflare check page, not results: try again later, or "
                  "save the results from a web browser and read that file");
    }
    const kw::Expected<OfficialReading> page =
        readUkCsv(fixture("BRMEGASENA_legacy_D_MEGA.HTM"), gameOf(59, 1));
    EXPECT_EQ(page.message(), "the site answered a page, not results");
}

TEST(OfficialCsv, OtherContentIsNoCsvFormat)
{
    EXPECT_EQ(detectCsvFormat(fixture("BRMEGASENA_legacy_D_MEGA.HTM")), std::nullopt);
    EXPECT_EQ(detectCsvFormat("<html><body>Just a moment...</body></html>"), std::nullopt);
    EXPECT_EQ(detectCsvFormat("the quick brown fox\njumps over the lazy dog\n"), std::nullopt);
    EXPECT_EQ(detectCsvFormat("date,n1,n2,n3,n4,n5,n6,bonus1,bonus2\n2020-01-01,1,2,3,4,5,6,,\n"),
              std::nullopt);
    EXPECT_EQ(detectCsvFormat(""), std::nullopt);
    EXPECT_EQ(detectCsvFormat(fixture("PLLOTTO_by-gametype.json")), std::nullopt);
    const std::string zip("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10);
    EXPECT_TRUE(isZipArchive(zip));
    EXPECT_EQ(detectCsvFormat(zip), std::nullopt);
    EXPECT_FALSE(readOfficialCsv(OfficialFormat::Bclc, zip, gameOf(49, 1)).ok());
}

TEST(OfficialFormats, FormatNamesRoundTrip)
{
    for (const OfficialFormatFacts& facts : officialFormats()) {
        EXPECT_EQ(officialFormatNamed(officialFormatName(facts.format)), facts.format);
        EXPECT_EQ(&factsOf(facts.format), &facts);
    }
    EXPECT_EQ(officialFormatNamed("LOTTOPL"), OfficialFormat::LottoPl);
    EXPECT_EQ(officialFormatNamed("csv"), std::nullopt);
    EXPECT_EQ(officialFormatNames(),
              "bclc, uk, caixa, tatts, lottopl, texas, dhlottery, ny, lottomax, fdj, caixa-xlsx, caixa-htm");
}

// Every row can be told and read: a CSV format by its first line and its text reader, a JSON
// format by its shape and its tree reader, a table format by its first row and its table reader;
// and a format is refused by the readers of the other kinds.
TEST(OfficialFormats, EachRowIsOneKindThroughAndThrough)
{
    std::vector<OfficialFormat> zipped;
    for (const OfficialFormatFacts& facts : officialFormats()) {
        const std::string name(facts.name);
        EXPECT_FALSE(std::string_view(facts.fileFilter.english).empty()) << name;
        const bool csv = !facts.isJson() && !facts.isTable();
        EXPECT_EQ(facts.isJson(), facts.hasJsonShape != nullptr) << name;
        EXPECT_EQ(facts.isTable(), facts.startsTable != nullptr) << name;
        EXPECT_EQ(csv, facts.readCsv != nullptr) << name;
        EXPECT_EQ(csv, facts.startsCsv != nullptr) << name;
        EXPECT_EQ(int(csv) + int(facts.isJson()) + int(facts.isTable()), 1) << name;
        EXPECT_TRUE(!facts.workbook || facts.isTable()) << name;
        const std::string kind = facts.isJson()   ? "JSON"
                                 : csv            ? "CSV"
                                 : facts.workbook ? "a workbook"
                                                  : "a web page";
        if (!csv) {
            EXPECT_EQ(readOfficialCsv(facts.format, "", gameOf(49, 1)).message(),
                      "the " + name + " format is " + kind + ", not CSV");
        }
        if (!facts.isJson()) {
            EXPECT_EQ(readOfficialJson(facts.format, kw::JsonValue(), gameOf(49, 1)).message(),
                      "the " + name + " format is " + kind + ", not JSON");
        }
        if (!facts.isTable()) {
            EXPECT_EQ(readOfficialTable(facts.format, ResultsTable(), gameOf(49, 1)).message(),
                      "the " + name + " format is " + kind + ", not a table");
        }
        if (!facts.isTable() || facts.workbook) {
            EXPECT_EQ(readOfficialPage(facts.format, "", gameOf(49, 1)).message(),
                      "the " + name + " format is " + kind + ", not a web page");
        }
        if (!facts.zippedFile.empty()) {
            zipped.push_back(facts.format);
        }
    }
    EXPECT_EQ(zipped, (std::vector<OfficialFormat>{OfficialFormat::Bclc, OfficialFormat::LottoMax,
                                                   OfficialFormat::Fdj, OfficialFormat::CaixaPage}));
    EXPECT_TRUE(factsOf(OfficialFormat::Caixa).service);
}

// CAIXA's workbook and old page are files of the game its service serves; no other two formats are.
TEST(OfficialFormats, FilesOfOneGameAreTakenForItsSource)
{
    for (const OfficialFormatFacts& a : officialFormats()) {
        for (const OfficialFormatFacts& b : officialFormats()) {
            const auto isCaixa = [](OfficialFormat f) {
                return f == OfficialFormat::Caixa || f == OfficialFormat::CaixaWorkbook ||
                       f == OfficialFormat::CaixaPage;
            };
            EXPECT_EQ(ofOneGame(a.format, b.format),
                      a.format == b.format || (isCaixa(a.format) && isCaixa(b.format)))
                << a.name << " " << b.name;
        }
    }
}

TEST(OfficialFields, AmountsAreReadAsHundredths)
{
    struct Case {
        const char* text;
        bool ok;
        std::int64_t cents;
    };
    const Case cases[] = {{"$397,025.97", true, 39702597},
                          {"$0.00", true, 0},
                          {"40", true, 4000},
                          {"12.5", true, 1250},
                          {"$1,000", true, 100000},
                          {"", false, 0},
                          {"$", false, 0},
                          {"1.234", false, 0},
                          {"-5", false, 0},
                          {",5", false, 0},
                          {"12.x", false, 0}};
    for (const Case& c : cases) {
        std::int64_t cents = -1;
        EXPECT_EQ(readAmountCents(c.text, cents), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(cents, c.cents) << c.text;
        }
    }
}

TEST(OfficialFields, CsvFieldsMayBeQuoted)
{
    std::vector<std::string> fields;
    ASSERT_TRUE(splitCsvLine(" \"a, b\",2,,\"say \"\"hi\"\"\" , x ", fields));
    EXPECT_EQ(fields, (std::vector<std::string>{"a, b", "2", "", "say \"hi\"", "x"}));
    EXPECT_FALSE(splitCsvLine("\"open,2", fields));
    EXPECT_FALSE(splitCsvLine("\"a\"b,2", fields));
}

TEST(OfficialFields, UkDatesAreReadWithTheirMonthNames)
{
    EXPECT_EQ(dateFromDayMonthName("18-Jun-2022"), "2022-06-18");
    EXPECT_EQ(dateFromDayMonthName("1-jan-2000"), "2000-01-01");
    EXPECT_EQ(dateFromDayMonthName("29-Feb-2023"), "");
    EXPECT_EQ(dateFromDayMonthName("18-Jux-2022"), "");
    EXPECT_EQ(dateFromDayMonthName("2022-06-18"), "");
}

} // namespace
