#pragma once

#include "core/model/windowtext.h"
#include "core/statistics/numberstatistics.h"

#include <string>

namespace kw::statistics {

/// A p value as a sentence gives it: "p = 0.75", "p = 0.0031" (two significant digits, a third where
/// two would round it up to kSignificanceLevel: "p = 0.0496"), and "p < 0.0001" below that.
std::string pClause(double p);

/// What the chi-square of the counts says, in words: "Over 4,256 draws the counts are as even as
/// chance makes them: chi-square 41.2 on 48 degrees of freedom, p = 0.75.", or, when p is below
/// kSignificanceLevel, that they are less even than chance usually makes them.
WindowText evennessSentence(const NumberStatistics& statistics);

/// How many numbers have an adjusted p below kSignificanceLevel: "None of the 49 numbers has an
/// adjusted p below 0.05.", "1 of the 49 numbers has ...", "2 of the 49 numbers have ...".
WindowText significantCountSentence(const NumberStatistics& statistics);

} // namespace kw::statistics
