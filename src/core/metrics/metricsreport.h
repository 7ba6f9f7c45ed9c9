#pragma once

#include "core/metrics/countmetric.h"
#include "core/model/pick.h"

#include <string>

namespace kw::metrics {

/// Every metric of k ascending numbers as the `metrics` command prints it: one identifier=value line
/// per metric (rank1..rankk), each ending in LF; lists joined by ",", the run and units texts possibly
/// empty. Expects input that passed requireDescribable and requireSetOfGame.
std::string metricsReport(const MainNumbers& numbers, int ballCount);

/// A combination count table of a playable pick as the `counts` command prints it: one "value,count"
/// line for every value the table lists (CountTables::values; the pattern tables number their
/// patterns from 1), then "total,C(N,k)"; each line ends in LF.
std::string countsReport(CountMetric metric, Pick pick);

} // namespace kw::metrics
