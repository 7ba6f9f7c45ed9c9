#include "data/officialresults.h"

#include "data/officialjson.h"
#include "data/qtext.h"
#include "data/zipentry.h"

#include <QDateTime>
#include <string_view>

namespace kw::data {

namespace {

std::string_view view(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// An Excel or OpenDocument workbook is a zip archive too; the names of its parts show in its bytes.
bool isSpreadsheet(const QByteArray& bytes)
{
    return maintenance::isZipArchive(view(bytes)) &&
           (bytes.contains("xl/workbook.xml") ||
            bytes.contains("application/vnd.oasis.opendocument.spreadsheet"));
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

std::string OfficialResults::otherKindProblem() const
{
    if (isSpreadsheet(m_bytes)) {
        return "this is a spreadsheet (such as an .xlsx workbook), which the program does not read: give "
               "the operator's own CSV or JSON results, or update from its site";
    }
    return {};
}

std::optional<maintenance::OfficialFormat> OfficialResults::format() const
{
    if (isSpreadsheet(m_bytes)) {
        return std::nullopt;
    }
    if (maintenance::isZipArchive(view(m_bytes))) {
        // Every format that comes zipped has its results in the archive's one CSV file. An archive
        // that cannot be unpacked is taken for the first of them, whose reading says what is wrong.
        const Expected<QByteArray> inside = readZipEntry(m_bytes, QStringLiteral(".csv"), kLargestResults);
        if (!inside) {
            return maintenance::OfficialFormat::Bclc;
        }
        const std::optional<maintenance::OfficialFormat> format = maintenance::detectCsvFormat(view(*inside));
        return format && !maintenance::factsOf(*format).zippedFile.empty() ? format : std::nullopt;
    }
    if (!maintenance::looksLikeJson(view(m_bytes))) {
        return maintenance::detectCsvFormat(view(m_bytes));
    }
    return json() ? maintenance::detectJsonFormat(*json()) : std::nullopt;
}

Expected<maintenance::OfficialReading> OfficialResults::read(maintenance::OfficialFormat format,
                                                             const GameShape& shape, const QDate& today) const
{
    const maintenance::OfficialFormatFacts& facts = maintenance::factsOf(format);
    const maintenance::OfficialGame game{shape, today.toString(Qt::ISODate).toStdString()};
    if (std::string problem = otherKindProblem(); !problem.empty()) {
        return Failure(problem);
    }
    if (maintenance::isZipArchive(view(m_bytes))) {
        if (facts.zippedFile.empty()) {
            return Failure("this is a zip archive, and " + std::string(facts.name) +
                           " results never come zipped: unpack it and give the file inside");
        }
        const Expected<QByteArray> unzipped = readZipEntry(m_bytes, qtext(facts.zippedFile), kLargestResults);
        if (!unzipped) {
            return unzipped.failure();
        }
        return maintenance::readOfficialCsv(format, view(*unzipped), game);
    }
    if (!facts.isJson()) {
        return maintenance::readOfficialCsv(format, view(m_bytes), game);
    }
    if (!json()) {
        return json().failure();
    }
    return maintenance::readOfficialJson(format, *json(), game);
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
