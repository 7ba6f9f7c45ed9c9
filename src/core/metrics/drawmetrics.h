#pragma once

#include "core/model/combination.h"

#include <array>
#include <cstdint>
#include <string>

namespace kw::metrics {

/// The smallest ball count a six-number game can have.
inline constexpr int kMinBallCount = 6;

/// The number of triples (c1, c2, c3) with c1 + c2 + c3 = 6: the 012 types and the small/middle/large splits.
inline constexpr int kPatternCount = 28;

/// The two boundaries that depend on the ball count alone.
struct Boundaries {
    int ballCount = 0; ///< N
    int big = 0;       ///< H = N div 2: a number is big when it is greater than H
    int band = 0;      ///< F = N div 3, plus 1 when N mod 3 = 2: width of the small and large bands
};

Boundaries boundariesFor(int ballCount);

/// Every attribute of six ascending numbers. Computing it allocates nothing.
struct DrawMetrics {
    int sum = 0;
    int oddCount = 0;
    int evenCount = 0;
    int oddSum = 0;
    int evenSum = 0;
    int bigCount = 0;
    int smallCount = 0;
    int bigSum = 0;
    int smallSum = 0;
    int primeCount = 0;
    std::array<int, 6> rank{}; ///< rank1..rank6: the six numbers, smallest first
    int maxSpan = 0;
    int acValue = 0;
    std::array<int, 5> adjacentSpans{};
    int maxAdjacentSpan = 0;
    int minAdjacentSpan = 0;
    int adjacentSpanCount = 0;
    int serialCount = 0;
    int serialGroupCount = 0;
    int sameUnitsCount = 0;
    int sameUnitsGroupCount = 0;
    int type0Count = 0; ///< numbers with n mod 3 = 0
    int type1Count = 0;
    int type2Count = 0;
    int type0Sum = 0;
    int type1Sum = 0;
    int type2Sum = 0;
    int smallBandCount = 0;
    int middleBandCount = 0;
    int largeBandCount = 0;
    int smallBandSum = 0;
    int middleBandSum = 0;
    int largeBandSum = 0;
    int remainderSum3 = 0;
    int remainderSum4 = 0;
    int remainderSum5 = 0;
    int remainderSum6 = 0;
    int remainderSum10 = 0;
    int average = 0; ///< (sum + 3) div 6
    int sumUnits = 0;
    std::uint16_t numberUnits = 0; ///< bit d set when some number has units digit d
    int sumParity = 0;
    int sumResidue = 0;
    int averageParity = 0;
    int averageResidue = 0;
};

/// All metrics of six ascending numbers of a game with the given boundaries: the definitions written
/// out plainly, one metric after the other. The filter engine's single-metric functions
/// (fastmetrics.h) give the same values faster.
DrawMetrics computeMetrics(const Combination& numbers, const Boundaries& bounds);

/// True for the numbers of the prime list, which counts 1 as prime.
bool isListedPrime(int n);

/// "3,4,5|17,18": the runs of consecutive numbers; empty when there is none.
std::string serialText(const Combination& numbers);

/// "1,31|6,46": the numbers that share a units digit, grouped by digit; empty when none do.
std::string sameUnitsText(const Combination& numbers);

/// 0-based index of the triple (c1, c2, 6 - c1 - c2) in the order of the 28 patterns.
int patternIndex(int c1, int c2);

/// One 012 type or small/middle/large split: three counts adding up to 6.
struct Pattern {
    int c1 = 0;
    int c2 = 0;
    int c3 = 0;
};

/// The pattern at a 0-based index of the pattern order (the inverse of patternIndex); index 0..27.
Pattern patternAt(int index);

} // namespace kw::metrics
