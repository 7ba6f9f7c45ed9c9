#include "data/officialresults.h"

#include "data/officialjson.h"
#include "data/qtext.h"
#include "data/workbooksheet.h"
#include "data/zipentry.h"

#include <QDateTime>
#include <algorithm>
#include <string_view>
#include <vector>

namespace kw::data {

namespace {

std::string_view view(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// An OpenDocument spreadsheet is a zip archive too, whose file "mimetype" names it.
bool isOpenDocument(const ZipArchive& archive)
{
    const Expected<QByteArray> type = archive.file(QStringLiteral("mimetype"), 256);
    return type && type->trimmed() == "application/vnd.oasis.opendocument.spreadsheet";
}

// The format a text shows: a table of an HTML page, or CSV. What comes inside a zip archive is read so,
// never as a further archive.
std::optional<maintenance::OfficialFormat> textFormat(std::string_view text)
{
    if (const std::optional<maintenance::OfficialFormat> page = maintenance::detectPageFormat(text)) {
        return page;
    }
    return maintenance::detectCsvFormat(text);
}

} // namespace

QDate resultsToday()
{
    constexpr int kFurthestAhead = 14 * 3600; // UTC+14, the Line Islands
    return QDateTime::currentDateTimeUtc().addSecs(kFurthestAhead).date();
}

OfficialResults::OfficialResults(QByteArray bytes) : m_bytes(std::move(bytes)) {}

const Expected<JsonValue>& OfficialResults::json() const
{
    if (!m_json) {
        m_json = parseOfficialJson(m_bytes);
    }
    return *m_json;
}

const Expected<maintenance::ResultsTable>& OfficialResults::sheet(const ZipArchive& archive) const
{
    if (!m_sheet) {
        m_sheet = readWorkbookSheet(archive, kLargestResults);
    }
    return *m_sheet;
}

std::string OfficialResults::otherKindProblem() const
{
    if (!maintenance::isZipArchive(view(m_bytes))) {
        return {};
    }
    const Expected<ZipArchive> zip = ZipArchive::open(m_bytes);
    if (!zip) {
        return zip.message();
    }
    if (isOpenDocument(*zip)) {
        return "this is an OpenDocument spreadsheet, which the program does not read: give the operator's "
               "own results file, or update from its site";
    }
    if (isWorkbook(*zip)) {
        const Expected<maintenance::ResultsTable>& table = sheet(*zip);
        return !table ? table.message() + ": give the workbook as the operator's site offers it"
                      : "the workbook's first sheet holds none of the results the program reads: give the "
                        "workbook as the operator's site offers it";
    }
    return "the zip archive holds none of the results files the program reads: unpack it and give the file "
           "inside";
}

std::optional<maintenance::OfficialFormat> OfficialResults::format() const
{
    if (maintenance::isZipArchive(view(m_bytes))) {
        return zippedFormat();
    }
    if (maintenance::looksLikeJson(view(m_bytes))) {
        return json() ? maintenance::detectJsonFormat(*json()) : std::nullopt;
    }
    return textFormat(view(m_bytes));
}

std::optional<maintenance::OfficialFormat> OfficialResults::zippedFormat() const
{
    const Expected<ZipArchive> zip = ZipArchive::open(m_bytes);
    if (!zip || isOpenDocument(*zip)) {
        return std::nullopt;
    }
    if (isWorkbook(*zip)) {
        const Expected<maintenance::ResultsTable>& table = sheet(*zip);
        return table ? maintenance::detectTableFormat(*table, true) : std::nullopt;
    }
    // Several formats come zipped with a file of one ending (BCLC's, Lotto Max's and FDJ's .csv): each
    // ending is looked for once, and the file found tells its own format.
    std::vector<std::string_view> endings;
    for (const maintenance::OfficialFormatFacts& facts : maintenance::officialFormats()) {
        if (facts.zippedFile.empty() ||
            std::find(endings.begin(), endings.end(), facts.zippedFile) != endings.end()) {
            continue;
        }
        endings.push_back(facts.zippedFile);
        const Expected<QByteArray> inside = zip->fileEndingIn(qtext(facts.zippedFile), kLargestResults);
        const std::optional<maintenance::OfficialFormat> found =
            inside ? textFormat(view(*inside)) : std::nullopt;
        if (found && maintenance::factsOf(*found).zippedFile == facts.zippedFile) {
            return found;
        }
    }
    return std::nullopt;
}

Expected<maintenance::OfficialReading> OfficialResults::read(maintenance::OfficialFormat format,
                                                             const GameShape& shape, const QDate& today) const
{
    const maintenance::OfficialFormatFacts& facts = maintenance::factsOf(format);
    const maintenance::OfficialGame game{shape, today.toString(Qt::ISODate).toStdString()};
    if (maintenance::isZipArchive(view(m_bytes))) {
        return readZipped(format, game);
    }
    if (facts.isTable()) {
        if (facts.workbook) {
            return Failure(
                "this is no workbook, and " + std::string(facts.name) +
                " results are an .xlsx workbook: give the workbook as the operator's site offers it");
        }
        return maintenance::readOfficialPage(format, view(m_bytes), game);
    }
    if (!facts.isJson()) {
        return maintenance::readOfficialCsv(format, view(m_bytes), game);
    }
    if (!json()) {
        return json().failure();
    }
    return maintenance::readOfficialJson(format, *json(), game);
}

Expected<maintenance::OfficialReading>
OfficialResults::readZipped(maintenance::OfficialFormat format, const maintenance::OfficialGame& game) const
{
    const maintenance::OfficialFormatFacts& facts = maintenance::factsOf(format);
    const Expected<ZipArchive> zip = ZipArchive::open(m_bytes);
    if (zip && isOpenDocument(*zip)) {
        return Failure(otherKindProblem());
    }
    if (zip && isWorkbook(*zip)) {
        if (!facts.workbook) {
            return Failure("this is an .xlsx workbook, and " + std::string(facts.name) +
                           " results never come as one: leave the format to the file's content");
        }
        const Expected<maintenance::ResultsTable>& table = sheet(*zip);
        if (!table) {
            return table.failure();
        }
        return maintenance::readOfficialTable(format, *table, game);
    }
    if (facts.zippedFile.empty()) {
        return Failure("this is a zip archive, and " + std::string(facts.name) +
                       " results never come zipped: unpack it and give the file inside");
    }
    if (!zip) {
        return zip.failure();
    }
    const Expected<QByteArray> inside = zip->fileEndingIn(qtext(facts.zippedFile), kLargestResults);
    if (!inside) {
        return inside.failure();
    }
    return facts.isTable() ? maintenance::readOfficialPage(format, view(*inside), game)
                           : maintenance::readOfficialCsv(format, view(*inside), game);
}

bool OfficialResults::isOneJsonObject() const
{
    return m_bytes.trimmed().startsWith('{');
}

Expected<maintenance::OfficialReading> readOfficialResults(maintenance::OfficialFormat format,
                                                           const QByteArray& bytes, const GameShape& shape,
                                                           const QDate& today)
{
    return OfficialResults(bytes).read(format, shape, today);
}

std::optional<maintenance::OfficialFormat> detectOfficialFormat(const QByteArray& bytes)
{
    return OfficialResults(bytes).format();
}

} // namespace kw::data
