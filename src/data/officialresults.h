#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/maintenance/official/officialformat.h"
#include "core/model/expected.h"
#include "core/text/jsonvalue.h"

#include <QByteArray>
#include <QDate>
#include <optional>
#include <string>

namespace kw::data {

/// The largest results file read, whether saved, fetched or unpacked: the whole Polish history, the
/// largest there is, is 2.4 MB.
inline constexpr qint64 kLargestResults = 64 * 1024 * 1024;

/// The day results are read on: the date on the clocks furthest ahead (UTC+14), so that a draw held
/// today anywhere is not dated after it.
QDate resultsToday();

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

    /// Reads the draws in `format` for a game of this shape, none of them dated after `today`: a CSV
    /// format as text, a JSON format from the parsed tree (a web page or broken JSON refuses the file).
    /// The archive of a format that comes zipped is unpacked and the file inside it read; a zip archive
    /// of any other format, and a spreadsheet, are refused.
    Expected<maintenance::OfficialReading> read(maintenance::OfficialFormat format, const GameShape& shape,
                                                const QDate& today = resultsToday()) const;

    /// Why the content is none of the results the program reads though it looks like a file of some
    /// other kind (a spreadsheet); empty otherwise.
    std::string otherKindProblem() const;

    /// True when the content is one JSON object rather than an array (CAIXA's service answers its
    /// newest concurso so).
    bool isOneJsonObject() const;

private:
    const Expected<JsonValue>& json() const;

    QByteArray m_bytes;
    mutable std::optional<Expected<JsonValue>> m_json;
};

/// OfficialResults(bytes).read(format, shape, today).
Expected<maintenance::OfficialReading> readOfficialResults(maintenance::OfficialFormat format,
                                                           const QByteArray& bytes, const GameShape& shape,
                                                           const QDate& today = resultsToday());

/// OfficialResults(bytes).format().
std::optional<maintenance::OfficialFormat> detectOfficialFormat(const QByteArray& bytes);

} // namespace kw::data
