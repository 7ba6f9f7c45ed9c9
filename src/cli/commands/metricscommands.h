#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `metrics --n N A1..A6`: every metric of six ascending numbers.
Command metricsCommand();
/// `counts --n N --metric ID`: a combination count table.
Command countsCommand();

} // namespace kw::cli
