#pragma once

#include "core/model/draw.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kw::views {

/// Which sets of numbers a pair table lists.
struct PairTableRequest {
    int ballCount = 0; ///< N of the game
    int size = 2;      ///< 2: pairs, 3: triples
    int with = 0;      ///< only the sets holding this number (the companions of a number); 0: all
};

/// One pair or triple of 1..N over a range of D draws.
struct PairRow {
    std::array<int, 3> numbers{}; ///< ascending; the first `size` are used
    int size = 2;
    int draws = 0;       ///< D, the draws of the range
    int amount = 0;      ///< draws of the range holding all of them
    double expected = 0; ///< D x C(N - s, 6 - s) / C(N, 6): what chance gives
    int nowMiss = 0;     ///< draws since the newest one holding them; D when none did
    int maxMiss = 0;     ///< the longest run of draws without them, as the frequency tables count it

    double difference() const { return amount - expected; }
};

/// Every pair (C(N, 2) of them) or triple (C(N, 3)) of 1..N, or those holding `with`, in ascending
/// order of their numbers, tallied over draws given newest first. One pass over the draws adds each
/// draw's 15 pairs or 20 triples. Throws Failure for a size other than 2 or 3, a ball
/// count outside 6..60 or a `with` outside 0..N.
std::vector<PairRow> tallyPairs(const DrawList& newestFirst, const PairTableRequest& request);

/// The share of all six-number draws of 1..N that hold a given set of `size` numbers:
/// C(N - s, 6 - s) / C(N, 6), as the numerator and the denominator of the fraction.
struct PairChance {
    std::int64_t sets;  ///< C(N - s, 6 - s)
    std::int64_t draws; ///< C(N, 6)
};
PairChance pairChance(int ballCount, int size);

/// An expected count or a difference as the pair tables write it: 4 decimals ("38.2449").
std::string fourDecimals(double value);

/// "07-23", "01-02-03".
std::string pairText(const PairRow& row);

} // namespace kw::views
