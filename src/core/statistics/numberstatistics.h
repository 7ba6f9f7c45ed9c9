#pragma once

#include "core/model/draw.h"
#include "core/statistics/chisquare.h"

#include <span>
#include <string>
#include <vector>

namespace kw::statistics {

/// The level an adjusted p must lie below for a number's count to be called more than chance: what
/// the window's filter of the numbers and its sentences use.
inline constexpr double kSignificanceLevel = 0.05;

/// One number of a drum over a range of draws: how far its count lies from what chance gives, and
/// how likely that is.
struct NumberFigures {
    int number = 0;
    int count = 0;
    double expected = 0; ///< draws x p, with p = numbers drawn per draw / numbers of the drum
    double z = 0;        ///< (count - expected) / sqrt(draws p (1 - p))
    double p = 1;        ///< the exact two-sided binomial test of the count
    double pHolm = 1;    ///< p after the Holm adjustment over all the drum's numbers
};

/// Every number of a drum over a range, and the chi-square of all their counts together.
struct NumberStatistics {
    int draws = 0;
    std::vector<NumberFigures> numbers; ///< 1..n, ascending
    ChiSquare evenness;
};

/// The figures of numbers 1..n from their counts (counts[i] for number i + 1) over `draws` draws
/// that each take `drawnPerDraw` different numbers of the n. Needs draws >= 1 and
/// 1 <= drawnPerDraw < n.
NumberStatistics numberStatistics(std::span<const int> counts, int draws, int drawnPerDraw);

/// How often each main number 1..ballCount was drawn: element i for number i + 1.
std::vector<int> mainNumberCounts(const DrawList& draws, int ballCount);

/// How often each number 1..secondBallCount of the second drum was drawn: element i for number i + 1.
std::vector<int> secondNumberCounts(const DrawList& draws, int secondBallCount);

/// The figures as the command line writes them: a header `number,count,expected,z,p,p_holm` and a
/// row per number (expected and z with 4 decimals, the p values as %.6g), an empty line, the header
/// `chi2,df,p` and its row (chi2 with 4 decimals); lines end with LF.
std::string statisticsCsv(const NumberStatistics& statistics);

} // namespace kw::statistics
