#pragma once

#include "core/model/failure.h"

#include <QString>

namespace kw::data {

/// Lays the seed's files into an application folder, creating it when it is missing. A file the
/// folder lacks is copied. The files below `data/` (the settings, the database) are the user's and
/// an existing one is never replaced; every other file (help, wheel database) belongs to the program
/// and is replaced when its size or modification time differs from the seed's, so that a newer
/// installed version brings its own. Each copy is written under a temporary name and renamed when
/// complete and takes the seed's modification time. A missing seed folder adds nothing. Throws
/// Failure naming the file that cannot be written.
void seedAppFolder(const QString& seedDir, const QString& folder);

} // namespace kw::data
