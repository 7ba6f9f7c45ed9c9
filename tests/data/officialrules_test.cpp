/*
 * Writes the same few draws in the layout of each format, reads them back and checks that all
 * readers keep the same rules on repeated dates, possible dates and field counts. `fileOf` turns
 * `Line` values into bytes, `read` adds the game shape from `shapeOf` and a fixed today, and
 * `placeOf` gives the words a message must use for a line. These three helpers have to agree with
 * each other and with the readers. The `EveryFormat` suite runs over `officialFormats()`, so a
 * format added there also needs its place in the helpers. The tests after it cover rules that
 * belong to single formats.
 */
#include "core/maintenance/official/lottoplreader.h"
#include "core/maintenance/official/officialformat.h"
#include "data/officialresults.h"
#include "ziparchive.h"

#include <QDate>
#include <cctype>
#include <gtest/gtest.h>

// The rules every reader of the operators' results applies alike: two lines of one date, and the
// days a draw can be dated. Each case is written out in every format, so that no reader is left out.

using namespace kw::maintenance;

namespace {

// A fixed today keeps the results independent of the clock. It is later than the draws used below,
// except for 2027-01-02, which must be refused.
const QDate kToday(2027, 1, 1);

/// One draw as a test writes it into a file of any format.
struct Line {
    std::string date; ///< yyyy-mm-dd, written as the format writes dates
    // Not written for Texas and New York, whose layouts have no such column.
    int drawNumber;
    // Six for every format: the five-number games use the first five, and Lotto Max gets a seventh
    // from `fileOf`.
    std::array<int, 6> numbers;
    int round = 0; ///< the UK files' `Round`, when the file has that column
};

// The two sets share no number, and neither holds 7, 9 or 47, which `fileOf` adds as bonus,
// supplementary or seventh numbers. A replacement has to keep to that and stay within 49.
const std::array<int, 6> kFirst = {3, 11, 12, 14, 41, 43};
const std::array<int, 6> kOther = {8, 33, 36, 37, 39, 44};

// For a yyyy-mm-dd date, (0, 4) is the year, (5, 2) the month and (8, 2) the day, each with its
// leading zeros. A start beyond the end of the text throws.
std::string part(const std::string& date, int from, int length)
{
    return date.substr(std::size_t(from), std::size_t(length));
}

/// The numbers joined by commas: plain (3,11,...) or as quoted texts of two digits ("03","11",...).
std::string joined(const std::array<int, 6>& numbers, bool quoted)
{
    std::string text;
    for (int n : numbers) {
        // Only the quoted form is padded: 3 becomes "03" in quotes, but a bare 3 otherwise. A bare
        // 03 would not be valid JSON.
        const std::string number = (quoted && n < 10 ? "0" : "") + std::to_string(n);
        text += (text.empty() ? "" : ",") + (quoted ? "\"" + number + "\"" : number);
    }
    return text;
}

/// The first five of the numbers, two digits each, joined by `separator`: the main numbers of a
/// five-number game.
std::string fiveNumbers(const std::array<int, 6>& numbers, const std::string& separator)
{
    std::string text;
    // The sixth number is dropped. Two lines that differ only there would be the same draw in the
    // New York and FDJ files.
    for (std::size_t n = 0; n < 5; ++n) {
        text += (n == 0 ? "" : separator) + (numbers[n] < 10 ? "0" : "") + std::to_string(numbers[n]);
    }
    return text;
}

// Turns "2022-01-15" into "15-Jan-2022". The month must be 01 to 12, since it is used as an index
// after subtracting one.
std::string ukDate(const std::string& date)
{
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return part(date, 8, 2) + "-" + kMonths[std::stoi(part(date, 5, 2)) - 1] + "-" + part(date, 0, 4);
}

/// The lines as CAIXA's table: its workbook, or its old page.
QByteArray caixaTableOf(OfficialFormat format, const std::vector<Line>& lines)
{
    // The header is the first row, so the first draw is row 2, as `placeOf` counts. Each draw
    // below fills the same nine cells: number, date, six numbers and winners.
    std::vector<std::vector<std::string>> rows = {{"Concurso", "Data do Sorteio", "Bola1", "Bola2", "Bola3",
                                                   "Bola4", "Bola5", "Bola6", "Ganhadores 6 acertos"}};
    for (const Line& line : lines) {
        std::vector<std::string> row = {std::to_string(line.drawNumber), part(line.date, 8, 2) + "/" +
                                                                             part(line.date, 5, 2) + "/" +
                                                                             part(line.date, 0, 4)};
        for (int n : line.numbers) {
            row.push_back(std::to_string(n));
        }
        row.push_back("0");
        rows.push_back(std::move(row));
    }
    // Both kinds are built from the same rows, so any difference in the result comes from the
    // container and not from the data.
    if (format == OfficialFormat::CaixaWorkbook) {
        return kw::testing::workbookOf(kw::testing::inlineRowsOf(rows));
    }
    // The page mixes lone carriage returns with doubled ones before a line feed, so its reader
    // cannot rely on ordinary line ends.
    std::string page = "<html>\r<body>\r<table>\r";
    for (const std::vector<std::string>& row : rows) {
        page += "<tr>\r\r\n";
        for (const std::string& cell : row) {
            // The header row is known by its address. This works because the loop takes `rows` by
            // reference; with a copy for each row the comparison would never be true.
            page += (&row == &rows.front() ? "<th>" : "<td rowspan=\"1\">") + cell + "</td>\r\r\n";
        }
        page += "</tr>\r\r\n";
    }
    return QByteArray::fromStdString(page + "</table>\r</body>\r</html>\r\n");
}

/// The lines as a file of the format: the header a format has, then the lines in the order given.
QByteArray fileOf(OfficialFormat format, const std::vector<Line>& lines, bool ukRounds = false)
{
    std::string text;
    // There is no default case, so a format without a branch here would come back as an empty
    // file.
    switch (format) {
    case OfficialFormat::Bclc:
        // Eleven columns, the count that the BCLC case in `FieldCounts` expects.
        text = "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\",\"NUMBER "
               "DRAWN 2\","
               "\"NUMBER DRAWN 3\",\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\",\"NUMBER DRAWN 6\",\"BONUS "
               "NUMBER\"\r\n";
        for (const Line& line : lines) {
            text += "\"649\"," + std::to_string(line.drawNumber) + ",0,\"" + line.date + "\"," +
                    joined(line.numbers, false) + ",7\r\n";
        }
        break;
    case OfficialFormat::Uk:
        // The header and the lines must both follow `ukRounds`. Without `Round` there are 11
        // columns, the number the field count messages quote; with it there are 12.
        text = ukRounds
                   ? "DrawDate,Round,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,Machine,"
                     "DrawNumber\n"
                   : "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,Machine,"
                     "DrawNumber\n";
        for (const Line& line : lines) {
            // A round set in a `Line` is lost unless `ukRounds` is true.
            text += ukDate(line.date) + (ukRounds ? "," + std::to_string(line.round) : "") + "," +
                    joined(line.numbers, false) + ",7,4,Merlin," + std::to_string(line.drawNumber) + "\n";
        }
        break;
    case OfficialFormat::Tatts:
        for (const Line& line : lines) {
            std::string date = line.date;
            // The later dash goes first, so that the earlier one keeps its index: "2022-01-15"
            // becomes "2022-0115" and then "20220115". In the other order, index 7 would hit a
            // digit.
            date.erase(7, 1).erase(4, 1);
            text += "\"" + std::to_string(line.drawNumber) + "\",\"" + date + "\"," +
                    joined(line.numbers, true) + ",\"7\",\"9\"\r\n";
        }
        break;
    case OfficialFormat::Texas:
        for (const Line& line : lines) {
            // Going through `std::stoi` drops the leading zero, so January is written 1. With no
            // draw number in the line, only the date and the numbers can tell two draws apart.
            text += "Lotto Texas," + std::to_string(std::stoi(part(line.date, 5, 2))) + "," +
                    std::to_string(std::stoi(part(line.date, 8, 2))) + "," + part(line.date, 0, 4) + "," +
                    joined(line.numbers, false) + "\n";
        }
        break;
    case OfficialFormat::Caixa:
        text = "[";
        for (const Line& line : lines) {
            // Wrapping the separator in `std::string` makes the `+` join texts; two plain literals
            // cannot be added. The first line is known by its address, so the loop must run by
            // reference. Only `listaDezenas` is written here, not the list in drawn order.
            text += std::string(&line == &lines.front() ? "" : ",") +
                    "{\"numero\":" + std::to_string(line.drawNumber) + ",\"dataApuracao\":\"" +
                    part(line.date, 8, 2) + "/" + part(line.date, 5, 2) + "/" + part(line.date, 0, 4) +
                    "\",\"listaDezenas\":[" + joined(line.numbers, true) + "]}";
        }
        text += "]";
        break;
    case OfficialFormat::LottoPl:
        text = "{\"items\":[";
        for (const Line& line : lines) {
            const std::string id = std::to_string(line.drawNumber);
            // Each draw gets the same time of day. The test of half-read times looks for exactly
            // this text, so a change here has to be made there too.
            const std::string date = line.date + "T22:00:00Z";
            // The number and the date stand both in the item and in the result inside it, and the
            // two must be kept equal.
            text += std::string(&line == &lines.front() ? "" : ",") + "{\"drawSystemId\":" + id +
                    ",\"drawDate\":\"" + date + "\",\"results\":[{\"drawSystemId\":" + id +
                    ",\"drawDate\":\"" + date + "\",\"gameType\":\"Lotto\",\"resultsJson\":[" +
                    joined(line.numbers, false) + "]}]}";
        }
        text += "]}";
        break;
    case OfficialFormat::DhLottery:
        text = "{\"data\":{\"list\":[";
        for (const Line& line : lines) {
            std::string date = line.date;
            // From the back again, as for Tatts.
            date.erase(7, 1).erase(4, 1);
            text += std::string(&line == &lines.front() ? "" : ",") +
                    "{\"ltEpsd\":" + std::to_string(line.drawNumber) + ",\"ltRflYmd\":\"" + date + "\"";
            for (std::size_t n = 0; n < 6; ++n) {
                // The keys run from `tm1WnNo` to `tm6WnNo`, hence the `n + 1`. The edits in
                // `JsonValues` search for `"tm1WnNo":3`, which rests on this spelling and on
                // `kFirst` beginning with 3.
                text += ",\"tm" + std::to_string(n + 1) + "WnNo\":" + std::to_string(line.numbers[n]);
            }
            text += ",\"bnsWnNo\":7}";
        }
        text += "]}}";
        break;
    case OfficialFormat::Ny:
        text = "\"Draw Date\",\"Winning Numbers\",\"Multiplier\"\n";
        for (const Line& line : lines) {
            // All the numbers share one quoted field, the last being the extra ball: `kFirst` on
            // 2022-01-15 gives "01/15/2022","03 11 12 14 41 07","2".
            text += "\"" + part(line.date, 5, 2) + "/" + part(line.date, 8, 2) + "/" + part(line.date, 0, 4) +
                    "\",\"" + fiveNumbers(line.numbers, " ") + " 07\",\"2\"\n";
        }
        break;
    case OfficialFormat::LottoMax:
        text =
            "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\",\"NUMBER "
            "DRAWN 2\",\"NUMBER DRAWN 3\",\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\",\"NUMBER DRAWN 6\",\"NUMBER "
            "DRAWN 7\",\"BONUS NUMBER\"\r\n";
        for (const Line& line : lines) {
            // 47 completes the seven main numbers and 7 is the bonus number, which makes 12 fields
            // in all.
            text += "\"LOTTO MAX\"," + std::to_string(line.drawNumber) + ",0,\"" + line.date + "\"," +
                    joined(line.numbers, false) + ",47,7\r\n";
        }
        break;
    case OfficialFormat::Fdj:
        text = "annee_numero_de_tirage;jour_de_tirage;date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;"
               "etoile_1;etoile_2;\n";
        for (const Line& line : lines) {
            // SAMEDI is written whatever the date, so these tests need a reader that does not
            // check the weekday: 2027-01-01 is a Friday and must still be read.
            text += std::to_string(line.drawNumber) + ";SAMEDI;" + part(line.date, 8, 2) + "/" +
                    part(line.date, 5, 2) + "/" + part(line.date, 0, 4) + ";" +
                    fiveNumbers(line.numbers, ";") + ";2;9;\n";
        }
        break;
    case OfficialFormat::CaixaWorkbook:
    case OfficialFormat::CaixaPage:
        // Returned directly, since the table helper already gives finished bytes; a workbook is no
        // text to add to.
        return caixaTableOf(format, lines);
    }
    return QByteArray::fromStdString(text);
}

/// The shape of the game a format's file is read for in these tests: a six-number game of 49 with the
/// bonus numbers its format gives, and the games of the other shapes as their files give them.
kw::GameShape shapeOf(OfficialFormat format)
{
    // The first three values are the count of main numbers, the highest number and the count of
    // bonus numbers. The five-value shapes add a second pool: one number up to 26 for New York,
    // two up to 12 for FDJ.
    switch (format) {
    case OfficialFormat::Tatts:
        return {6, 49, 2};
    case OfficialFormat::Bclc:
    case OfficialFormat::Uk:
    case OfficialFormat::DhLottery:
        return {6, 49, 1};
    case OfficialFormat::Ny:
        return {5, 69, 0, 1, 26};
    case OfficialFormat::LottoMax:
        return {7, 50, 1};
    case OfficialFormat::Fdj:
        return {5, 50, 0, 2, 12};
    // Texas, lotto.pl and the three CAIXA formats end here. A new format with bonus numbers would
    // get this shape without any warning, so it needs a case of its own.
    default:
        return {6, 49, 0};
    }
}

// Passes `kToday` explicitly, so the check for future dates does not follow the real date.
kw::Expected<OfficialReading> read(OfficialFormat format, const QByteArray& bytes)
{
    return kw::data::readOfficialResults(format, bytes, shapeOf(format), kToday);
}

/// Where the `index`-th line (0-based) of a file of the format is named in messages.
std::string placeOf(OfficialFormat format, int index)
{
    switch (format) {
    case OfficialFormat::Bclc:
    case OfficialFormat::Uk:
    case OfficialFormat::Ny:
    case OfficialFormat::LottoMax:
    case OfficialFormat::Fdj:
        return "line " + std::to_string(index + 2); // after the header
    case OfficialFormat::Tatts:
    case OfficialFormat::Texas:
        return "line " + std::to_string(index + 1);
    case OfficialFormat::CaixaWorkbook:
    case OfficialFormat::CaixaPage:
        return "row " + std::to_string(index + 2); // after the header
    default:
        return "item " + std::to_string(index + 1);
    }
}

// The parameter carries the facts the tests compare with: the format, its name, the name of the
// game and the year it began.
class EveryFormat : public ::testing::TestWithParam<OfficialFormatFacts> {};

} // namespace

// Two lines of one date with the same numbers are one draw, whatever else they say (two draw numbers).
TEST_P(EveryFormat, ADrawGivenTwiceIsOneDraw)
{
    const OfficialFormat format = GetParam().format;
    const auto reading =
        read(format, fileOf(format, {{"2022-01-15", 2720, kFirst}, {"2022-01-15", 2721, kFirst}}));
    ASSERT_TRUE(reading.ok()) << reading.message();
    // Fatal, because the surviving draw is looked at next. It must be round 1: a repeat does not
    // open a second round.
    ASSERT_EQ(reading->draws.size(), 1u);
    EXPECT_EQ(reading->draws[0].round, 1);
    bool skipped = false;
    for (const SkippedRecord& record : reading->skipped) {
        skipped = skipped || record.reason == "repeats the draw of " + placeOf(format, 0);
    }
    EXPECT_TRUE(skipped);
}

// With other numbers on a date when the game drew once, the file is refused naming both lines.
TEST_P(EveryFormat, TwoDrawsOfADateWithOneDrawAreRefusedNamingBothLines)
{
    const OfficialFormat format = GetParam().format;
    const auto reading =
        read(format, fileOf(format, {{"2022-01-15", 2720, kFirst}, {"2022-01-15", 2721, kOther}}));
    ASSERT_FALSE(reading.ok());
    // The message must start with the second line, where the conflict shows; the first line is
    // named later, in brackets.
    EXPECT_EQ(reading.message().rfind(placeOf(format, 1) + ": ", 0), 0u) << reading.message();
    EXPECT_NE(reading.message().find("2022-01-15"), std::string::npos) << reading.message();
    // The closing bracket ends the place, so "item 1" cannot be found inside a longer number such
    // as "item 12".
    EXPECT_NE(reading.message().find(placeOf(format, 0) + ")"), std::string::npos) << reading.message();
    EXPECT_NE(reading.message().find(std::string(GetParam().game)), std::string::npos) << reading.message();
}

// A draw is dated from the game's first year to today: one day later, or a year earlier, is refused.
TEST_P(EveryFormat, ADateAfterTodayOrBeforeTheGameBeganIsRefused)
{
    const OfficialFormatFacts& facts = GetParam();
    // The first line is a valid draw, so the message has to point at the second one, a single day
    // after `kToday`.
    const auto tomorrow =
        read(facts.format, fileOf(facts.format, {{"2022-01-15", 1, kFirst}, {"2027-01-02", 2, kOther}}));
    ASSERT_FALSE(tomorrow.ok());
    EXPECT_EQ(tomorrow.message(),
              placeOf(facts.format, 1) +
                  ": the date 2027-01-02 is after today, 2027-01-01: no draw has been held on it yet");

    // The last day before the first year, which is the closest date that must fail: a game begun
    // in 1992 gives 1991-12-31.
    const std::string early = std::to_string(facts.firstYear - 1) + "-12-31";
    const auto before = read(facts.format, fileOf(facts.format, {{early, 1, kFirst}}));
    ASSERT_FALSE(before.ok());
    EXPECT_EQ(before.message(), placeOf(facts.format, 0) + ": the date " + early + " is before " +
                                    std::to_string(facts.firstYear) + ", the year of the first draw of " +
                                    std::string(facts.game));

    // The upper limit is inclusive: a draw dated today is read.
    const auto today = read(facts.format, fileOf(facts.format, {{"2027-01-01", 1, kFirst}}));
    EXPECT_TRUE(today.ok()) << today.message();
}

INSTANTIATE_TEST_SUITE_P(Formats, EveryFormat,
                         ::testing::ValuesIn(officialFormats().begin(), officialFormats().end()),
                         [](const ::testing::TestParamInfo<OfficialFormatFacts>& param) {
                             // A test's name takes letters and digits only: "caixaxlsx".
                             std::string name;
                             for (char c : param.param.name) {
                                 // The cast is needed because `std::isalnum` is undefined for
                                 // negative values, which a plain `char` can hold.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c) : "";
                             }
                             return name;
                         });

// Both lines carry draw number 3100, so only the `Round` column tells them apart. On this date the
// game held two draws, which is why the second is kept and not refused.
TEST(TwoDrawsOfADate, TheUkRoundsOfADateWithTwoDrawsAreKept)
{
    const auto reading = read(
        OfficialFormat::Uk,
        fileOf(OfficialFormat::Uk, {{"2026-07-01", 3100, kFirst, 1}, {"2026-07-01", 3100, kOther, 2}}, true));
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->draws.size(), 2u);
    EXPECT_EQ(reading->draws[0].round, 1);
    EXPECT_EQ(reading->draws[1].round, 2);
}

// Lines that must be refused, with the complete message expected.
struct RefusedCase {
    const char* name;
    OfficialFormat format;
    std::vector<Line> lines;
    // Has to be true when the lines set `round`, or the column is not written and the case tests
    // something else.
    bool ukRounds;
    const char* message;
};

// Other numbers on a date are a second draw only where the file marks one and the game held two.
TEST(TwoDrawsOfADate, AreRefusedUnlessTheFileMarksThemAndTheGameHeldTwo)
{
    // The dates select the rule. UK Lotto held one draw on 2022-01-15 and two on 2026-07-01; the
    // Polish game two on 1981-05-10 and one on 2020-01-04. UK files mark a second draw by its
    // round, Polish ones by a different draw number, so 1678 given twice with other numbers counts
    // as a contradiction, not as a second draw.
    const RefusedCase cases[] = {
        {"a UK round 2 before the game drew twice",
         OfficialFormat::Uk,
         {{"2022-01-15", 2720, kFirst, 1}, {"2022-01-15", 2720, kOther, 2}},
         true,
         "line 3: round 2 of 2022-01-15: UK Lotto held one draw a day on that date"},
        {"two UK lines of a date with two rounds, not marked",
         OfficialFormat::Uk,
         {{"2026-07-01", 3100, kFirst}, {"2026-07-01", 3101, kOther}},
         false,
         "line 3: the draw of 2026-07-01 is given again with other numbers (first on line 2), and the file "
         "does "
         "not mark it as a second draw of that date"},
        {"a third UK round",
         OfficialFormat::Uk,
         {{"2026-07-01", 3100, kFirst, 1}, {"2026-07-01", 3100, kOther, 3}},
         true,
         "line 3: round 3 of 2026-07-01: UK Lotto holds two draws a day"},
        {"two Polish draws of a date with one",
         OfficialFormat::LottoPl,
         {{"2020-01-04", 6400, kFirst}, {"2020-01-04", 6401, kOther}},
         false,
         "item 2: a second draw of 2020-01-04 is given (the first on item 1), and Lotto held one draw a day "
         "on "
         "that date"},
        {"one Polish draw number with two sets of numbers",
         OfficialFormat::LottoPl,
         {{"1981-05-10", 1678, kFirst}, {"1981-05-10", 1678, kOther}},
         false,
         "item 2: the draw of 1981-05-10 is given again with other numbers (first on item 1), and the file "
         "does "
         "not mark it as a second draw of that date"},
        {"a third Polish draw",
         OfficialFormat::LottoPl,
         {{"1981-05-10", 1678, kFirst},
          {"1981-05-10", 1679, kOther},
          {"1981-05-10", 1680, {1, 2, 3, 4, 5, 6}}},
         false,
         "item 3: a third draw of 1981-05-10 is given (the others on item 1 and item 2), and Lotto holds two "
         "draws "
         "a day"},
        {"Lotto Texas, which gives no draw numbers",
         OfficialFormat::Texas,
         {{"2022-01-15", 0, kFirst}, {"2022-01-15", 0, kOther}},
         false,
         "line 2: the draw of 2022-01-15 is given again with other numbers (first on line 1); Lotto Texas "
         "holds "
         "one draw a day"},
    };
    for (const RefusedCase& c : cases) {
        const auto reading = read(c.format, fileOf(c.format, c.lines, c.ukRounds));
        // The whole message is compared, so a change of wording in a reader has to be repeated
        // here. The name tells which case failed.
        EXPECT_EQ(reading.message(), c.message) << c.name;
    }
}

// `text` is a whole file whose field count has been changed, not one line of it.
struct FieldsCase {
    const char* name;
    OfficialFormat format;
    QByteArray text;
    const char* message;
};

// Each CSV reader takes the fields of its layout, no fewer and no more.
TEST(FieldCounts, ALineOfOtherFieldsThanTheLayoutIsRefused)
{
    // Each file below is well formed and holds one draw; the cases then change only its end, so
    // the field count is the only thing wrong.
    const QByteArray uk = fileOf(OfficialFormat::Uk, {{"2022-01-15", 2720, kFirst}});
    const QByteArray bclc = fileOf(OfficialFormat::Bclc, {{"2022-01-15", 1, kFirst}});
    const QByteArray tatts = fileOf(OfficialFormat::Tatts, {{"2022-01-15", 1, kFirst}});
    const QByteArray ny = fileOf(OfficialFormat::Ny, {{"2022-01-15", 1, kFirst}});
    const QByteArray lottoMax = fileOf(OfficialFormat::LottoMax, {{"2022-01-15", 1, kFirst}});
    const QByteArray fdj = fileOf(OfficialFormat::Fdj, {{"2022-01-15", 1, kFirst}});
    // `trimmed()` removes the final line break, so that added fields stay on the same line: 11 UK
    // fields and five more make 16. Cutting at the last comma takes away one field together with
    // the line break. A Tatts line has 10 fields, so six dividends would still fit and the seventh
    // makes 17.
    const FieldsCase cases[] = {
        {"UK, five more", OfficialFormat::Uk, uk.trimmed() + ",1,2,3,4,5\n",
         "line 2: the line has 16 fields, where the header has 11"},
        {"UK, one fewer", OfficialFormat::Uk, uk.left(uk.lastIndexOf(',')) + "\n",
         "line 2: the line has 10 fields, where the header has 11"},
        {"BCLC, one more", OfficialFormat::Bclc, bclc.trimmed() + ",9\r\n",
         "line 2: the line has 12 fields, where the header has 11"},
        {"Tatts, seven dividends", OfficialFormat::Tatts,
         tatts.trimmed() + ",\"$1\",\"$2\",\"$3\",\"$4\",\"$5\",\"$6\",\"$7\"\r\n",
         "line 1: the line has 17 fields, where a Tattslotto line has a draw number, a date, six numbers, "
         "two "
         "supplementary numbers and the dividends of at most six divisions"},
        {"Texas, one more", OfficialFormat::Texas, "Lotto Texas,1,15,2022,3,11,12,14,41,43,9\n",
         "line 1: expected Lotto Texas, the month, day and year and six numbers"},
        {"New York, one more", OfficialFormat::Ny, ny.trimmed() + ",\"9\"\n",
         "line 2: the line has 4 fields, where the header has 3"},
        {"New York, one fewer", OfficialFormat::Ny, ny.left(ny.lastIndexOf(',')) + "\n",
         "line 2: the line has 2 fields, where the header has 3"},
        {"Lotto Max, one more", OfficialFormat::LottoMax, lottoMax.trimmed() + ",9\r\n",
         "line 2: the line has 13 fields, where the header has 12"},
        // The ';' that ends each FDJ line leaves no field of its own.
        {"FDJ, one more", OfficialFormat::Fdj, fdj.trimmed() + "9;\n",
         "line 2: the line has 11 fields, where the header has 10"},
        {"FDJ, one fewer", OfficialFormat::Fdj, fdj.left(fdj.lastIndexOf(";9;")) + ";\n",
         "line 2: the line has 9 fields, where the header has 10"},
    };
    for (const FieldsCase& c : cases) {
        EXPECT_EQ(read(c.format, c.text).message(), c.message) << c.name;
    }
}

// A year of two digits is refused, not completed to a century. Written 0092 it has four digits and
// is taken as the year 92, so it fails on the first year of the game instead.
TEST(Dates, TwoDigitYearsAndHalfReadTimesAreRefused)
{
    EXPECT_EQ(read(OfficialFormat::Texas, "Lotto Texas,11,18,92,13,16,22,29,32,36\n").message(),
              "line 1: the year \"92\" of the date \"11,18,92\" is not written with four digits");
    // A year of four digits that is no year of the game's.
    EXPECT_EQ(read(OfficialFormat::Texas, "Lotto Texas,11,18,0092,13,16,22,29,32,36\n").message(),
              "line 1: the date 0092-11-18 is before 1992, the year of the first draw of Lotto Texas");
    QByteArray polish = fileOf(OfficialFormat::LottoPl, {{"2024-09-28", 7096, kFirst}});
    // This form of `replace` changes every occurrence, so the time in the item and the one in the
    // result both become 25:00.
    polish.replace("T22:00:00Z", "T25:00:00Z");
    EXPECT_EQ(read(OfficialFormat::LottoPl, polish).message(),
              "item 1: the `drawDate` \"2024-09-28T25:00:00Z\" holds no real time of day");
    // Fractions of a second and an offset are accepted, and the date is again kept as written. The
    // three texts after it fail on minute 60, on letters after the zone and on a missing time.
    EXPECT_EQ(lottoPlDrawDate("2024-09-28T21:50:00.000+02:00"), "2024-09-28");
    EXPECT_EQ(lottoPlDrawDate("2024-09-28T21:60:00Z"), "");
    EXPECT_EQ(lottoPlDrawDate("2024-09-28T21:50:00Zoo"), "");
    EXPECT_EQ(lottoPlDrawDate("2024-09-28T"), "");
}

// An edit to the file that `fileOf` writes for one draw; an empty `after` removes the text.
struct ValueCase {
    const char* name;
    OfficialFormat format;
    QByteArray before;
    QByteArray after;
    const char* message;
};

// A JSON value of the wrong kind is named for what it is.
TEST(JsonValues, AValueOfTheWrongKindIsNamed)
{
    // Each edit leaves valid JSON, so the refusal comes from the draw reader and not from the
    // parser. That is why the removed number takes its comma with it. Each message names the key,
    // and where a value of the wrong kind is present, that value too.
    const ValueCase cases[] = {
        {"a dhlottery number of -1", OfficialFormat::DhLottery, "\"tm1WnNo\":3", "\"tm1WnNo\":-1",
         "item 1: `tm1WnNo` holds the number -1, which is no ball number"},
        {"a dhlottery number left out", OfficialFormat::DhLottery, "\"tm1WnNo\":3,", "",
         "item 1: the draw has no ball number `tm1WnNo`"},
        {"a dhlottery date as a number", OfficialFormat::DhLottery, "\"ltRflYmd\":\"20220115\"",
         "\"ltRflYmd\":20220115",
         "item 1: the date `ltRflYmd` is the number 20220115, not a text written yyyymmdd"},
        {"a CAIXA date as a number", OfficialFormat::Caixa, "\"dataApuracao\":\"15/01/2022\"",
         "\"dataApuracao\":15012022",
         "item 1: the date `dataApuracao` is the number 15012022, not a text written dd/mm/yyyy"},
    };
    for (const ValueCase& c : cases) {
        QByteArray bytes = fileOf(c.format, {{"2022-01-15", 1, kFirst}});
        // Without this check a text that is not found would leave the file as it was, and the
        // failure would not show why. Being fatal, it also ends the cases that follow.
        ASSERT_TRUE(bytes.contains(c.before)) << c.name;
        // Replaces every match; with a single draw in the file there is only one, and the message
        // can name item 1.
        bytes.replace(c.before, c.after);
        EXPECT_EQ(read(c.format, bytes).message(), c.message) << c.name;
    }
}
