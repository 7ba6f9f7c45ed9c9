#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/maintenance/official/officialformat.h"
#include "core/model/expected.h"
#include "core/text/jsonvalue.h"

#include <QByteArray>
#include <optional>

namespace kw::data {

/// The largest results file read, unpacked: the whole Polish history, the largest, is 2.4 MB.
inline constexpr qint64 kLargestResults = 32 * 1024 * 1024;

/// A lottery operator's results file as it was saved or fetched: a zip archive, JSON or text. JSON is
/// parsed with QJsonDocument once, when it is first needed, whether to tell the format or to read
/// the draws.
class OfficialResults {
public:
    explicit OfficialResults(QByteArray bytes);

    /// Which format the content shows: the CSV formats by their header or the shape of their first
    /// line, the JSON formats by their shape, a zip archive by the CSV file inside it (of a format
    /// that comes zipped; an archive that cannot be unpacked is taken for BCLC's, the first of them,
    /// whose reading says why). Nothing for anything else, such as a web page.
    std::optional<maintenance::OfficialFormat> format() const;

    /// Reads the draws in `format` for a game of this shape: a CSV format as text, a JSON format from
    /// the parsed tree (a web page or broken JSON refuses the file). The archive of a format that
    /// comes zipped is unpacked and the file inside it read; a zip archive of any other format is
    /// refused.
    Expected<maintenance::OfficialReading> read(maintenance::OfficialFormat format,
                                                const GameShape& shape) const;

    /// True when the content is one JSON object rather than an array (CAIXA's service answers its
    /// newest concurso so).
    bool isOneJsonObject() const;

private:
    const Expected<JsonValue>& json() const;

    QByteArray m_bytes;
    mutable std::optional<Expected<JsonValue>> m_json;
};

/// OfficialResults(bytes).read(format, shape).
Expected<maintenance::OfficialReading> readOfficialResults(maintenance::OfficialFormat format,
                                                           const QByteArray& bytes, const GameShape& shape);

/// OfficialResults(bytes).format().
std::optional<maintenance::OfficialFormat> detectOfficialFormat(const QByteArray& bytes);

} // namespace kw::data
