#pragma once

#include "core/model/expected.h"

#include <QByteArray>
#include <QString>

namespace kw::data {

/// The bytes of the file of the archive whose name ends in `suffix` (in any letter case, such as
/// ".csv"), when the archive holds exactly one such file. A damaged archive, none or several such
/// files, or a file larger than `largest` bytes once unpacked give the reason instead.
Expected<QByteArray> readZipEntry(const QByteArray& archive, const QString& suffix, qint64 largest);

} // namespace kw::data
