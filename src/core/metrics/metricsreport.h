#pragma once

#include "core/metrics/countmetric.h"
#include "core/model/combination.h"

#include <string>

namespace kw::metrics {

/// Every metric of six ascending numbers as the `metrics` command prints it: one identifier=value
/// line per metric, each ending in LF; lists joined by ",", the run and units texts possibly empty.
/// Expects input that passed validateBallCount and validateNumbers.
std::string metricsReport(const Combination& numbers, int ballCount);

/// A combination count table as the `counts` command prints it: one "value,count" line for every
/// value of the range, zero counts included (the pattern tables number their patterns 1..28), then
/// "total,C(N,6)"; each line ends in LF.
std::string countsReport(CountMetric metric, int ballCount);

} // namespace kw::metrics
