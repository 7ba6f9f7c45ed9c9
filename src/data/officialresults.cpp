#include "data/officialresults.h"

#include "core/maintenance/official/officialreader.h"
#include "data/officialjson.h"
#include "data/zipentry.h"

#include <string_view>

namespace kw::data {

namespace {

std::string_view view(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

maintenance::OfficialReading readOfficialResults(maintenance::OfficialFormat format, const QByteArray& bytes,
                                                 int ballCount, int bonusCount)
{
    if (maintenance::isZipArchive(view(bytes))) {
        maintenance::OfficialReading refused;
        if (format != maintenance::OfficialFormat::Bclc) {
            refused.error = "the file is a zip archive, which these results never are";
            return refused;
        }
        const ZipEntry unzipped = readZipEntry(bytes, QStringLiteral(".csv"), kLargestResults);
        if (!unzipped.ok()) {
            refused.error = unzipped.error.toStdString();
            return refused;
        }
        return maintenance::readOfficialCsv(format, view(unzipped.bytes), ballCount, bonusCount);
    }
    if (!maintenance::isJsonFormat(format)) {
        return maintenance::readOfficialCsv(format, view(bytes), ballCount, bonusCount);
    }
    const OfficialJson parsed = parseOfficialJson(bytes);
    if (!parsed.ok()) {
        maintenance::OfficialReading refused;
        refused.error = parsed.error.toStdString();
        return refused;
    }
    return maintenance::readOfficialJson(format, parsed.value, ballCount, bonusCount);
}

std::optional<maintenance::OfficialFormat> detectOfficialFormat(const QByteArray& bytes)
{
    if (maintenance::isZipArchive(view(bytes))) {
        return maintenance::OfficialFormat::Bclc;
    }
    if (!maintenance::looksLikeJson(view(bytes))) {
        return maintenance::detectCsvFormat(view(bytes));
    }
    const OfficialJson parsed = parseOfficialJson(bytes);
    return parsed.ok() ? maintenance::detectJsonFormat(parsed.value) : std::nullopt;
}

} // namespace kw::data
