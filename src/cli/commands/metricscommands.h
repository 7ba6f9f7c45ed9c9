#pragma once

#include "cli/commandtable.h"

namespace kw::cli {

/// `metrics --n N A1 ... Ak`: every metric of k = 5, 6 or 7 ascending numbers.
Command metricsCommand();
/// `counts --n N [--k K] --metric ID`: a combination count table of k-number sets.
Command countsCommand();

} // namespace kw::cli
