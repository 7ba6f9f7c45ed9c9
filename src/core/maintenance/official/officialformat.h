#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/maintenance/official/resultstable.h"
#include "core/model/expected.h"
#include "core/text/jsonvalue.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kw::maintenance {

/// The lottery operators' results formats the program reads (`update --format`).
enum class OfficialFormat {
    Bclc,          ///< BCLC's Lotto 6/49 `649.csv`, or the `649.zip` holding it
    Uk,            ///< the UK National Lottery's Lotto draw-history CSV
    Caixa,         ///< CAIXA's Mega-Sena JSON
    Tatts,         ///< the Australian `Tattslotto.csv`
    LottoPl,       ///< lotto.pl's `draw-results/by-gametype` JSON
    Texas,         ///< the Texas Lottery's `lottotexas.csv`
    DhLottery,     ///< dhlottery's Lotto 6/45 `selectPstLt645Info` JSON
    Ny,            ///< New York State's open-data CSV of Powerball and of Mega Millions
    LottoMax,      ///< BCLC's Lotto Max `LOTTOMAX.csv`, or the `LOTTOMAX.zip` holding it
    Fdj,           ///< FDJ's `;`-separated EuroMillions CSV, or the zip archive holding it
    CaixaWorkbook, ///< CAIXA's Mega-Sena workbook `Mega-Sena.xlsx`
    CaixaPage,     ///< CAIXA's old Mega-Sena results page `D_MEGA.HTM`, or the `D_megase.zip` holding it
};

/// No results file holds a draw dated before this year, whatever its game.
inline constexpr int kFirstDrawYear = 1900;

using CsvResultsReader = Expected<OfficialReading> (*)(std::string_view text, const OfficialGame& game);
using JsonResultsReader = Expected<OfficialReading> (*)(const JsonValue& results, const OfficialGame& game);
using TableResultsReader = Expected<OfficialReading> (*)(const ResultsTable& table, const OfficialGame& game);

/// Everything the program knows of one operator's format, in one row: the update, the Import
/// Official Results File dialog and the command line all read it here.
struct OfficialFormatFacts {
    OfficialFormat format = OfficialFormat::Bclc;
    std::string_view name = {};     ///< what `--format` and the settings file's sources call it
    std::string_view title = {};    ///< what a player calls the results: "UK Lotto"
    std::string_view game = {};     ///< the operator's own name of the game: "Lotto 6/49"
    int firstYear = kFirstDrawYear; ///< the year of the game's first draw: no draw is dated before it
    /// Whether the game held two draws on the date (yyyy-mm-dd); null for a game that never did.
    bool (*twoDrawsOn)(std::string_view date) = nullptr;
    TextSource fileFilter = {}; ///< the file type the import dialog offers for it
    /// The end of the name of the file inside the zip archive the results may come in (".csv" for
    /// BCLC's `649.zip`); empty when they never come zipped.
    std::string_view zippedFile = {};
    /// The results are a service: its address answers the newest draw, address/N draw number N
    /// (CAIXA's), rather than one file.
    bool service = false;
    /// Whether the fields of the first line of a CSV file show it is in this format (CSV formats).
    bool (*startsCsv)(const std::vector<std::string>& fields) = nullptr;
    /// Whether parsed JSON results have this format's shape (JSON formats).
    bool (*hasJsonShape)(const JsonValue& results) = nullptr;
    CsvResultsReader readCsv = nullptr;   ///< the reader of a CSV format
    JsonResultsReader readJson = nullptr; ///< the reader of a JSON format
    /// Whether the cells of the first row of a table show it is in this format (table formats).
    bool (*startsTable)(const std::vector<std::string>& cells) = nullptr;
    TableResultsReader readTable = nullptr; ///< the reader of a table format
    /// Where the table of a table format is: the first sheet of an Office Open XML workbook (.xlsx),
    /// read by the data layer; else the first table of an HTML page.
    bool workbook = false;
    /// The format of the source of the game these results are of, where it is another one: a game
    /// whose source is CAIXA's service takes CAIXA's workbook and old page too.
    std::optional<OfficialFormat> sourceFormat = std::nullopt;

    /// JSON results are parsed first and read as a tree; CSV results and web pages are read as text.
    bool isJson() const { return readJson != nullptr; }
    /// The results are a table: a workbook's sheet, or the table of an HTML page.
    bool isTable() const { return readTable != nullptr; }
};

/// Every format, in the order the program names them: bclc, uk, caixa, tatts, lottopl, texas,
/// dhlottery, ny, lottomax, fdj, caixa-xlsx, caixa-htm.
std::span<const OfficialFormatFacts> officialFormats();
const OfficialFormatFacts& factsOf(OfficialFormat format);

/// The name `--format` and the settings file use.
std::string_view officialFormatName(OfficialFormat format);
/// The format of a name, in any letter case; nothing for an unknown name.
std::optional<OfficialFormat> officialFormatNamed(std::string_view name);
/// Every format's name in table order, joined by ", ": "bclc, uk, caixa, ...".
std::string officialFormatNames();

/// Whether the two formats hold the results of one game: the same format, or one whose facts name
/// the other as their game's source format (CAIXA's workbook and its service).
bool ofOneGame(OfficialFormat a, OfficialFormat b);

/// True when the bytes start as a zip archive does ("PK\3\4"), as BCLC's `649.zip` and an .xlsx
/// workbook: the caller unzips it and reads the file inside (its format one that comes zipped, or a
/// workbook's sheet); any other bytes are taken as text.
bool isZipArchive(std::string_view bytes);

/// True when the text, past blanks and a byte order mark, starts as a JSON object or array.
bool looksLikeJson(std::string_view text);

/// Which CSV format the text is, by its header or the shape of its first line; nothing when it is
/// none of them (JSON, a web page, other text). A zip archive is not looked into.
std::optional<OfficialFormat> detectCsvFormat(std::string_view text);

/// Which JSON format the tree is, by its shape; nothing when it is none of them.
std::optional<OfficialFormat> detectJsonFormat(const JsonValue& results);

/// Which table format the table is, by its first row, of those whose table is a workbook's sheet
/// (`workbook`) or else an HTML page's; nothing when it is none of them.
std::optional<OfficialFormat> detectTableFormat(const ResultsTable& table, bool workbook);

/// Which table format the HTML page holds in its table; nothing when it is no page, or its table is
/// none of them.
std::optional<OfficialFormat> detectPageFormat(std::string_view page);

/// Reads a results file of one of the CSV formats for the game. A format of another kind is refused:
/// JSON is parsed first (by the data layer) and read with readOfficialJson, a table is read with
/// readOfficialTable or readOfficialPage.
Expected<OfficialReading> readOfficialCsv(OfficialFormat format, std::string_view text,
                                          const OfficialGame& game);

/// Reads the parsed results of one of the JSON formats.
Expected<OfficialReading> readOfficialJson(OfficialFormat format, const JsonValue& results,
                                           const OfficialGame& game);

/// Reads the table of one of the table formats (a workbook's sheet, as the data layer reads it).
Expected<OfficialReading> readOfficialTable(OfficialFormat format, const ResultsTable& table,
                                            const OfficialGame& game);

/// Reads the HTML page of one of the table formats whose table is a page's.
Expected<OfficialReading> readOfficialPage(OfficialFormat format, std::string_view page,
                                           const OfficialGame& game);

} // namespace kw::maintenance
