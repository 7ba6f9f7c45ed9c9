#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/maintenance/official/officialformat.h"
#include "core/model/expected.h"
#include "core/text/jsonvalue.h"
#include "data/zipentry.h"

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

/// A lottery operator's results file as it was saved or fetched: a zip archive (an .xlsx workbook
/// among them), JSON or text (an HTML page among them). JSON is parsed with QJsonDocument, and a
/// workbook's first sheet read, once, when first needed, whether to tell the format or to read the
/// draws.
class OfficialResults {
public:
    explicit OfficialResults(QByteArray bytes);

    /// Which format the content shows: the CSV formats by their header or the shape of their first
    /// line, the JSON formats by their shape, the table formats by the first row of their table (a
    /// workbook's first sheet, or the table of an HTML page), a zip archive by the file inside it of a
    /// format that comes zipped (the CSV file of BCLC's, Lotto Max's and FDJ's archives, the old page
    /// of CAIXA's). Nothing for anything else, such as a web page of no results table.
    std::optional<maintenance::OfficialFormat> format() const;

    /// Reads the draws in `format` for a game of this shape, none of them dated after `today`: a CSV
    /// format as text, a JSON format from the parsed tree (a web page or broken JSON refuses the file),
    /// a table format from its workbook's sheet or its page's table. A zipped format's archive is unpacked
    /// and its file inside read; a zip archive of any other format, a workbook of a format that is none and
    /// an OpenDocument spreadsheet are refused.
    Expected<maintenance::OfficialReading> read(maintenance::OfficialFormat format, const GameShape& shape,
                                                const QDate& today = resultsToday()) const;

    /// Why the content is none of the results the program reads though it is a file of some other
    /// kind (a spreadsheet, a workbook of other tables, a zip archive of other files); empty otherwise.
    std::string otherKindProblem() const;

    /// True when the content is one JSON object rather than an array (CAIXA's service answers its
    /// newest concurso so).
    bool isOneJsonObject() const;

private:
    const Expected<JsonValue>& json() const;
    const Expected<maintenance::ResultsTable>& sheet(const ZipArchive& archive) const;
    std::optional<maintenance::OfficialFormat> zippedFormat() const;
    Expected<maintenance::OfficialReading> readZipped(maintenance::OfficialFormat format,
                                                      const maintenance::OfficialGame& game) const;

    QByteArray m_bytes;
    mutable std::optional<Expected<JsonValue>> m_json;
    mutable std::optional<Expected<maintenance::ResultsTable>> m_sheet; ///< a workbook's first sheet
};

/// OfficialResults(bytes).read(format, shape, today).
Expected<maintenance::OfficialReading> readOfficialResults(maintenance::OfficialFormat format,
                                                           const QByteArray& bytes, const GameShape& shape,
                                                           const QDate& today = resultsToday());

/// OfficialResults(bytes).format().
std::optional<maintenance::OfficialFormat> detectOfficialFormat(const QByteArray& bytes);

} // namespace kw::data
