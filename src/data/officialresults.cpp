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
        return maintenance::zippedFormat();
    }
    if (!maintenance::looksLikeJson(view(m_bytes))) {
        return maintenance::detectCsvFormat(view(m_bytes));
    }
    return json() ? maintenance::detectJsonFormat(*json()) : std::nullopt;
}

Expected<maintenance::OfficialReading> OfficialResults::read(maintenance::OfficialFormat format,
                                                             int ballCount, int bonusCount) const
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
        return maintenance::readOfficialCsv(format, view(*unzipped), ballCount, bonusCount);
    }
    if (!facts.isJson()) {
        return maintenance::readOfficialCsv(format, view(m_bytes), ballCount, bonusCount);
    }
    if (!json()) {
        return json().failure();
    }
    return maintenance::readOfficialJson(format, *json(), ballCount, bonusCount);
}

bool OfficialResults::isOneJsonObject() const
{
    return m_bytes.trimmed().startsWith('{');
}

Expected<maintenance::OfficialReading> readOfficialResults(maintenance::OfficialFormat format,
                                                           const QByteArray& bytes, int ballCount,
                                                           int bonusCount)
{
    return OfficialResults(bytes).read(format, ballCount, bonusCount);
}

std::optional<maintenance::OfficialFormat> detectOfficialFormat(const QByteArray& bytes)
{
    return OfficialResults(bytes).format();
}

} // namespace kw::data
