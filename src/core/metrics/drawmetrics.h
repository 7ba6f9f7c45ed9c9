#pragma once

#include "core/model/combination.h"
#include "core/model/pick.h"

#include <array>
#include <cstdint>
#include <string>

namespace kw::metrics {

/// The smallest ball count a six-number game can have.
inline constexpr int kMinBallCount = 6;

/// The number of triples (c1, c2, c3) with c1 + c2 + c3 = k, the 012 types and the small/middle/large
/// splits of k numbers: 21 for five numbers, 28 for six, 36 for seven.
constexpr int patternCount(int mainCount)
{
    return (mainCount + 1) * (mainCount + 2) / 2;
}

/// The patterns of six numbers.
inline constexpr int kPatternCount = patternCount(6);

/// The two boundaries that depend on the ball count alone.
struct Boundaries {
    int ballCount = 0; ///< N
    int big = 0;       ///< H = N div 2: a number is big when it is greater than H
    int band = 0;      ///< F = N div 3, plus 1 when N mod 3 = 2: width of the small and large bands
};

Boundaries boundariesFor(int ballCount);

/// Every attribute of k ascending numbers. Computing it allocates nothing.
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
    InlineList<int, kMaxMainCount> rank{}; ///< rank1..rankk: the k numbers, smallest first
    int maxSpan = 0;
    int acValue = 0;
    InlineList<int, kMaxMainCount - 1> adjacentSpans{}; ///< the k - 1 differences of neighbours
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
    int average = 0; ///< (sum + k div 2) div k
    int sumUnits = 0;
    std::uint16_t numberUnits = 0; ///< bit d set when some number has units digit d
    int sumParity = 0;
    int sumResidue = 0;
    int averageParity = 0;
    int averageResidue = 0;
};

/// All metrics of k ascending numbers (k = 5, 6 or 7; a six-number Combination converts) of a game with
/// the given boundaries: the definitions written out plainly, one metric after the other. The filter
/// engine's single-metric functions (fastmetrics.h) give the same values of six numbers faster.
DrawMetrics computeMetrics(const MainNumbers& numbers, const Boundaries& bounds);

/// True for the numbers of the prime list 1, 2, 3, 5, 7, 11, ... 83, 89, which counts 1 as prime.
bool isListedPrime(int n);

/// "3,4,5|17,18": the runs of consecutive numbers; empty when there is none.
std::string serialText(const MainNumbers& numbers);

/// "1,31|6,46": the numbers that share a units digit, grouped by digit; empty when none do.
std::string sameUnitsText(const MainNumbers& numbers);

/// 0-based index of the triple (c1, c2, k - c1 - c2) in the pattern order of k numbers: c1 = 0..k, then
/// c2 = 0..k - c1.
int patternIndex(int c1, int c2, int mainCount = 6);

/// One 012 type or small/middle/large split: three counts adding up to k.
struct Pattern {
    int c1 = 0;
    int c2 = 0;
    int c3 = 0;
};

/// The pattern at a 0-based index of the pattern order of k numbers (the inverse of patternIndex);
/// index 0..patternCount(k) - 1.
Pattern patternAt(int index, int mainCount = 6);

} // namespace kw::metrics
