#pragma once

#include "core/model/expected.h"

#include <QByteArray>
#include <QString>

namespace kw::data {

/// The bytes of a results file saved from an operator's site, read whole up to kLargestResults. A
/// larger file is refused naming its size, without its bytes being read; so is what is no regular
/// file (a folder, a device such as /dev/zero, a named pipe), named for what it is.
Expected<QByteArray> readResultsFile(const QString& path);

} // namespace kw::data
