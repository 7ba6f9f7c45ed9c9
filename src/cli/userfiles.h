#pragma once

#include "core/filtration/filters/filteroptions.h"

#include <QString>

namespace kw::cli {

/// The filter options a filter file sets, read as "Open Filter Option" reads it into reset options.
/// Throws Failure when the file cannot be read or is for another ball count.
filtration::FilterOptions filterOptionsOf(const QString& path, int ballCount);

} // namespace kw::cli
