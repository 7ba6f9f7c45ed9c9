#include "core/maintenance/official/officialformat.h"

#include "core/maintenance/drawcheck.h"
#include "core/maintenance/official/bclcreader.h"
#include "core/maintenance/official/caixareader.h"
#include "core/maintenance/official/caixatablereader.h"
#include "core/maintenance/official/dhlotteryreader.h"
#include "core/maintenance/official/fdjreader.h"
#include "core/maintenance/official/htmltable.h"
#include "core/maintenance/official/lottoplreader.h"
#include "core/maintenance/official/nyreader.h"
#include "core/maintenance/official/officialfields.h"
#include "core/maintenance/official/tattsreader.h"
#include "core/maintenance/official/texasreader.h"
#include "core/maintenance/official/ukreader.h"

#include <algorithm>
#include <array>

namespace kw::maintenance {

namespace {

bool hasField(const std::vector<std::string>& fields, std::string_view name)
{
    return std::any_of(fields.begin(), fields.end(),
                       [&](const std::string& field) { return sameTextIgnoringCase(field, name); });
}

bool allWholeNumbers(const std::vector<std::string>& fields, std::size_t from, std::size_t to)
{
    int value = 0;
    for (std::size_t i = from; i < to; ++i) {
        if (!readWholeField(fields[i], value)) {
            return false;
        }
    }
    return true;
}

// The first item of an array, or the value itself.
const JsonValue& firstOf(const JsonValue& value)
{
    return value.isArray() && !value.items().empty() ? value.items().front() : value;
}

bool hasBclcHeader(const std::vector<std::string>& fields)
{
    return hasField(fields, "PRODUCT") && hasField(fields, "SEQUENCE NUMBER") &&
           hasField(fields, "DRAW DATE") && hasField(fields, "NUMBER DRAWN 1");
}

bool startsBclc(const std::vector<std::string>& fields)
{
    return hasBclcHeader(fields) && !hasField(fields, "NUMBER DRAWN 7");
}

bool startsLottoMax(const std::vector<std::string>& fields)
{
    return hasBclcHeader(fields) && hasField(fields, "NUMBER DRAWN 7");
}

bool startsNy(const std::vector<std::string>& fields)
{
    return hasField(fields, "Draw Date") && hasField(fields, "Winning Numbers");
}

bool startsFdj(const std::vector<std::string>& fields)
{
    // The fields are split at commas; FDJ's header has none, its names are joined by ';'.
    return fields.size() == 1 && fields[0].find("date_de_tirage;") != std::string::npos &&
           fields[0].find(";boule_1;") != std::string::npos &&
           fields[0].find(";etoile_1;") != std::string::npos;
}

bool startsUk(const std::vector<std::string>& fields)
{
    return hasField(fields, "DrawDate") && hasField(fields, "Ball 1") && hasField(fields, "Bonus Ball");
}

bool startsTatts(const std::vector<std::string>& fields)
{
    return fields.size() >= 10 && allWholeNumbers(fields, 0, 1) && isIsoDate(isoDateFromDigits(fields[1])) &&
           allWholeNumbers(fields, 2, 10);
}

bool startsTexas(const std::vector<std::string>& fields)
{
    return fields.size() == 10 && sameTextIgnoringCase(fields[0], "Lotto Texas") &&
           allWholeNumbers(fields, 1, fields.size());
}

bool isCaixaShape(const JsonValue& results)
{
    const JsonValue& concurso = firstOf(results);
    return concurso.member("listaDezenas") != nullptr ||
           (concurso.member("numero") != nullptr && concurso.member("dataApuracao") != nullptr);
}

bool isLottoPlShape(const JsonValue& results)
{
    const JsonValue* items = results.member("items");
    if (items == nullptr || !items->isArray()) {
        return false;
    }
    const JsonValue& first = firstOf(*items);
    return first.member("results") != nullptr || first.member("drawSystemId") != nullptr;
}

bool isDhLotteryShape(const JsonValue& results)
{
    const JsonValue* data = results.member("data");
    const JsonValue* list = data != nullptr ? data->member("list") : &results;
    if (list == nullptr || !list->isArray()) {
        return false;
    }
    const JsonValue& first = firstOf(*list);
    return first.member("ltEpsd") != nullptr && first.member("tm1WnNo") != nullptr;
}

Expected<OfficialReading> readBclc(std::string_view text, const OfficialGame& game)
{
    return readBclcCsv(text, game);
}

Expected<OfficialReading> readLottoMax(std::string_view text, const OfficialGame& game)
{
    return readBclcCsv(text, game, kBclcLottoMax);
}

Expected<OfficialReading> readCaixaWorkbook(const ResultsTable& table, const OfficialGame& game)
{
    return readCaixaTable(OfficialFormat::CaixaWorkbook, table, game);
}

Expected<OfficialReading> readCaixaPage(const ResultsTable& table, const OfficialGame& game)
{
    return readCaixaTable(OfficialFormat::CaixaPage, table, game);
}

// The UK game has drawn two rounds on each draw date since 2026-06-10.
bool ukTwoDrawsOn(std::string_view date)
{
    return date >= "2026-06-10";
}

// Between 1965-03-07 and 1991-09-28 the Polish Lotto drew twice on many dates, weekly from about 1975.
bool polishTwoDrawsOn(std::string_view date)
{
    return date >= "1965-03-07" && date <= "1991-09-28";
}

// Detection tries the rows in this order.
constexpr std::array<OfficialFormatFacts, 12> kFormats = {{
    {.format = OfficialFormat::Bclc,
     .name = "bclc",
     .title = "Canadian Lotto 6/49",
     .game = "Lotto 6/49",
     .firstYear = 1982,
     .fileFilter = KW_TRANSLATE_NOOP("OfficialFormat", "BCLC Lotto 6/49 (649.csv 649.zip *.csv *.zip)"),
     .zippedFile = ".csv",
     .startsCsv = startsBclc,
     .readCsv = readBclc},
    {.format = OfficialFormat::Uk,
     .name = "uk",
     .title = "UK Lotto",
     .game = "UK Lotto",
     .firstYear = 1994,
     .twoDrawsOn = ukTwoDrawsOn,
     .fileFilter = KW_TRANSLATE_NOOP("OfficialFormat", "UK National Lottery draw history (*.csv)"),
     .startsCsv = startsUk,
     .readCsv = readUkCsv},
    {.format = OfficialFormat::Caixa,
     .name = "caixa",
     .title = "Mega-Sena",
     .game = "Mega-Sena",
     .firstYear = 1996,
     .fileFilter = KW_TRANSLATE_NOOP("OfficialFormat", "CAIXA Mega-Sena results (*.json)"),
     .service = true,
     .hasJsonShape = isCaixaShape,
     .readJson = readCaixaJson},
    {.format = OfficialFormat::Tatts,
     .name = "tatts",
     .title = "Saturday Lotto",
     .game = "Tattslotto",
     .firstYear = 1972,
     .fileFilter = KW_TRANSLATE_NOOP("OfficialFormat", "Tattslotto results (*.csv)"),
     .startsCsv = startsTatts,
     .readCsv = readTattsCsv},
    {.format = OfficialFormat::LottoPl,
     .name = "lottopl",
     .title = "Polish Lotto",
     .game = "Lotto",
     .firstYear = 1957,
     .twoDrawsOn = polishTwoDrawsOn,
     .fileFilter = KW_TRANSLATE_NOOP("OfficialFormat", "lotto.pl results (*.json)"),
     .hasJsonShape = isLottoPlShape,
     .readJson = readLottoPlJson},
    {.format = OfficialFormat::Texas,
     .name = "texas",
     .title = "Lotto Texas",
     .game = "Lotto Texas",
     .firstYear = 1992,
     .fileFilter = KW_TRANSLATE_NOOP("OfficialFormat", "Lotto Texas winning numbers (*.csv)"),
     .startsCsv = startsTexas,
     .readCsv = readTexasCsv},
    {.format = OfficialFormat::DhLottery,
     .name = "dhlottery",
     .title = "Korean Lotto 6/45",
     .game = "Lotto 6/45",
     .firstYear = 2002,
     .fileFilter = KW_TRANSLATE_NOOP("OfficialFormat", "dhlottery Lotto 6/45 results (*.json)"),
     .hasJsonShape = isDhLotteryShape,
     .readJson = readDhLotteryJson},
    {.format = OfficialFormat::Ny,
     .name = "ny",
     .title = "New York State Powerball or Mega Millions",
     .game = "Powerball or Mega Millions",
     .firstYear = 1992,
     .fileFilter = KW_TRANSLATE_NOOP("OfficialFormat",
                                     "New York State Powerball or Mega Millions winning numbers (*.csv)"),
     .startsCsv = startsNy,
     .readCsv = readNyCsv},
    {.format = OfficialFormat::LottoMax,
     .name = "lottomax",
     .title = "Lotto Max",
     .game = "Lotto Max",
     .firstYear = 2009,
     .fileFilter =
         KW_TRANSLATE_NOOP("OfficialFormat", "BCLC Lotto Max (LOTTOMAX.csv LOTTOMAX.zip *.csv *.zip)"),
     .zippedFile = ".csv",
     .startsCsv = startsLottoMax,
     .readCsv = readLottoMax},
    {.format = OfficialFormat::Fdj,
     .name = "fdj",
     .title = "EuroMillions",
     .game = "EuroMillions",
     .firstYear = 2004,
     .fileFilter = KW_TRANSLATE_NOOP(
         "OfficialFormat", "FDJ EuroMillions results (euromillions_*.csv euromillions_*.zip *.csv *.zip)"),
     .zippedFile = ".csv",
     .startsCsv = startsFdj,
     .readCsv = readFdjCsv},
    {.format = OfficialFormat::CaixaWorkbook,
     .name = "caixa-xlsx",
     .title = "Mega-Sena",
     .game = "Mega-Sena",
     .firstYear = 1996,
     .fileFilter = KW_TRANSLATE_NOOP("OfficialFormat", "CAIXA Mega-Sena workbook (Mega-Sena.xlsx *.xlsx)"),
     .startsTable = startsCaixaTable,
     .readTable = readCaixaWorkbook,
     .workbook = true,
     .sourceFormat = OfficialFormat::Caixa},
    {.format = OfficialFormat::CaixaPage,
     .name = "caixa-htm",
     .title = "Mega-Sena",
     .game = "Mega-Sena",
     .firstYear = 1996,
     .fileFilter = KW_TRANSLATE_NOOP(
         "OfficialFormat", "CAIXA Mega-Sena old results page (D_MEGA.HTM D_megase.zip *.htm *.HTM *.zip)"),
     .zippedFile = ".htm",
     .startsTable = startsCaixaTable,
     .readTable = readCaixaPage,
     .sourceFormat = OfficialFormat::Caixa},
}};

// The refusal of a reader of another kind of results (`kind`) than the format's.
Failure notOfKind(const OfficialFormatFacts& facts, std::string_view kind)
{
    const std::string own = facts.isJson()     ? "JSON"
                            : !facts.isTable() ? "CSV"
                            : facts.workbook   ? "a workbook"
                                               : "a web page";
    return Failure("the " + std::string(facts.name) + " format is " + own + ", not " + std::string(kind));
}

} // namespace

std::span<const OfficialFormatFacts> officialFormats()
{
    return kFormats;
}

const OfficialFormatFacts& factsOf(OfficialFormat format)
{
    return *std::find_if(kFormats.begin(), kFormats.end(),
                         [format](const OfficialFormatFacts& facts) { return facts.format == format; });
}

std::string_view officialFormatName(OfficialFormat format)
{
    return factsOf(format).name;
}

std::optional<OfficialFormat> officialFormatNamed(std::string_view name)
{
    for (const OfficialFormatFacts& facts : kFormats) {
        if (sameTextIgnoringCase(facts.name, name)) {
            return facts.format;
        }
    }
    return std::nullopt;
}

std::string officialFormatNames()
{
    std::string names;
    for (const OfficialFormatFacts& facts : kFormats) {
        names += (names.empty() ? "" : ", ") + std::string(facts.name);
    }
    return names;
}

bool isZipArchive(std::string_view bytes)
{
    return bytes.substr(0, 4) == std::string_view("PK\x03\x04", 4) ||
           bytes.substr(0, 4) == std::string_view("PK\x05\x06", 4);
}

bool ofOneGame(OfficialFormat a, OfficialFormat b)
{
    return factsOf(a).sourceFormat.value_or(a) == factsOf(b).sourceFormat.value_or(b);
}

bool looksLikeJson(std::string_view text)
{
    text = withoutByteOrderMark(text);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

std::optional<OfficialFormat> detectCsvFormat(std::string_view text)
{
    if (isZipArchive(text) || looksLikeJson(text) || !webPageProblem(text).empty()) {
        return std::nullopt;
    }
    // The first line that holds something tells.
    for (std::string_view line : textLines(withoutByteOrderMark(text.substr(0, 64 * 1024)))) {
        if (line.find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }
        std::vector<std::string> fields;
        if (!splitCsvLine(line, fields)) {
            return std::nullopt;
        }
        for (const OfficialFormatFacts& facts : kFormats) {
            if (facts.startsCsv != nullptr && facts.startsCsv(fields)) {
                return facts.format;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<OfficialFormat> detectJsonFormat(const JsonValue& results)
{
    for (const OfficialFormatFacts& facts : kFormats) {
        if (facts.hasJsonShape != nullptr && facts.hasJsonShape(results)) {
            return facts.format;
        }
    }
    return std::nullopt;
}

std::optional<OfficialFormat> detectTableFormat(const ResultsTable& table, bool workbook)
{
    if (table.rows.empty()) {
        return std::nullopt;
    }
    for (const OfficialFormatFacts& facts : kFormats) {
        if (facts.startsTable != nullptr && facts.workbook == workbook &&
            facts.startsTable(table.rows.front().cells)) {
            return facts.format;
        }
    }
    return std::nullopt;
}

std::optional<OfficialFormat> detectPageFormat(std::string_view page)
{
    if (webPageProblem(page).empty()) {
        return std::nullopt;
    }
    const Expected<ResultsTable> table = readHtmlTable(page);
    return table ? detectTableFormat(*table, false) : std::nullopt;
}

Expected<OfficialReading> readOfficialCsv(OfficialFormat format, std::string_view text,
                                          const OfficialGame& game)
{
    const OfficialFormatFacts& facts = factsOf(format);
    if (facts.readCsv == nullptr) {
        return notOfKind(facts, "CSV");
    }
    return facts.readCsv(text, game);
}

Expected<OfficialReading> readOfficialJson(OfficialFormat format, const JsonValue& results,
                                           const OfficialGame& game)
{
    const OfficialFormatFacts& facts = factsOf(format);
    if (facts.readJson == nullptr) {
        return notOfKind(facts, "JSON");
    }
    return facts.readJson(results, game);
}

Expected<OfficialReading> readOfficialTable(OfficialFormat format, const ResultsTable& table,
                                            const OfficialGame& game)
{
    const OfficialFormatFacts& facts = factsOf(format);
    if (facts.readTable == nullptr) {
        return notOfKind(facts, "a table");
    }
    return facts.readTable(table, game);
}

Expected<OfficialReading> readOfficialPage(OfficialFormat format, std::string_view page,
                                           const OfficialGame& game)
{
    const OfficialFormatFacts& facts = factsOf(format);
    if (facts.readTable == nullptr || facts.workbook) {
        return notOfKind(facts, "a web page");
    }
    Expected<ResultsTable> table = readHtmlTable(page);
    if (!table) {
        return table.failure();
    }
    return facts.readTable(*table, game);
}

} // namespace kw::maintenance
