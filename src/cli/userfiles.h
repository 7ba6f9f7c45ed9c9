#pragma once

#include "core/filtration/filters/filteroptions.h"
#include "core/model/gameshape.h"

#include <QString>

namespace kw::cli {

/// The filter options a filter file sets, read as "Open Filter Option" reads it into reset options, for
/// a game of this shape. Throws Failure when the file cannot be read or is for another ball count or
/// shape.
filtration::FilterOptions filterOptionsOf(const QString& path, const GameShape& shape);

} // namespace kw::cli
