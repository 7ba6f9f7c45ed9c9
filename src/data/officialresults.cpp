#include "data/officialresults.h"

#include "data/officialjson.h"
#include "data/qtext.h"
#include "data/zipentry.h"

#include <string_view>

namespace kw::data {

namespace {

std::string_view view(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

OfficialResults::OfficialResults(QByteArray bytes) : m_bytes(std::move(bytes)) {}

const Expected<JsonValue>& OfficialResults::json() const
{
    if (!m_json) {
        m_json = parseOfficialJson(m_bytes);
    }
    return *m_json;
}

std::optional<maintenance::OfficialFormat> OfficialResults::format() const
{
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
                                                             const GameShape& shape) const
{
    const maintenance::OfficialFormatFacts& facts = maintenance::factsOf(format);
    if (maintenance::isZipArchive(view(m_bytes))) {
        if (facts.zippedFile.empty()) {
            return Failure("the file is a zip archive, which these results never are");
        }
        const Expected<QByteArray> unzipped = readZipEntry(m_bytes, qtext(facts.zippedFile), kLargestResults);
        if (!unzipped) {
            return unzipped.failure();
        }
        return maintenance::readOfficialCsv(format, view(*unzipped), shape);
    }
    if (!facts.isJson()) {
        return maintenance::readOfficialCsv(format, view(m_bytes), shape);
    }
    if (!json()) {
        return json().failure();
    }
    return maintenance::readOfficialJson(format, *json(), shape);
}

bool OfficialResults::isOneJsonObject() const
{
    return m_bytes.trimmed().startsWith('{');
}

Expected<maintenance::OfficialReading> readOfficialResults(maintenance::OfficialFormat format,
                                                           const QByteArray& bytes, const GameShape& shape)
{
    return OfficialResults(bytes).read(format, shape);
}

std::optional<maintenance::OfficialFormat> detectOfficialFormat(const QByteArray& bytes)
{
    return OfficialResults(bytes).format();
}

} // namespace kw::data
