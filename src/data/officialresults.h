#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/maintenance/official/officialformat.h"

#include <QByteArray>
#include <optional>

namespace kw::data {

/// The largest results file read, unpacked: the whole Polish history, the largest, is 2.4 MB.
inline constexpr qint64 kLargestResults = 32 * 1024 * 1024;

/// Reads a lottery operator's results file in `format` for a game with `ballCount` numbers and
/// `bonusCount` bonus balls: a CSV format as text, a JSON format parsed with QJsonDocument first (a web
/// page or broken JSON refuses the file). BCLC's `649.zip` is unzipped and the CSV file inside it
/// read; a zip archive of any other format is refused.
maintenance::OfficialReading readOfficialResults(maintenance::OfficialFormat format, const QByteArray& bytes,
                                                 int ballCount, int bonusCount);

/// Which format the bytes of a saved results file are, by their content: the CSV formats by their
/// header or the shape of their first line, the JSON formats by their shape, a zip archive as bclc
/// (the one format that comes zipped). Nothing for anything else, such as a web page.
std::optional<maintenance::OfficialFormat> detectOfficialFormat(const QByteArray& bytes);

} // namespace kw::data
