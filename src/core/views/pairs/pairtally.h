#pragma once

#include "core/model/draw.h"
#include "core/views/drum.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kw::views {

/// Which sets of numbers a pair table lists.
struct PairTableRequest {
    Pick pick;    ///< what each draw takes of the drum counted: k of 1..N, or the second drum's s of 1..M
    int size = 2; ///< 2: pairs, 3: triples
    int with = 0; ///< only the sets holding this number (the companions of a number); 0: all
    Drum drum = Drum::Main;
};

/// One pair or triple of 1..N over a range of D draws.
struct PairRow {
    std::array<int, 3> numbers{}; ///< ascending; the first `size` are used
    int size = 2;
    int draws = 0;       ///< D, the draws of the range
    int amount = 0;      ///< draws of the range holding all of them
    double expected = 0; ///< D x C(N - s, k - s) / C(N, k) for a set of s numbers: what chance gives
    int nowMiss = 0;     ///< draws since the newest one holding them; D when none did
    int maxMiss = 0;     ///< the longest run of draws without them, as the frequency tables count it

    double difference() const { return amount - expected; }
};

/// Every pair (C(N, 2) of them) or triple (C(N, 3)) of 1..N, or those holding `with`, in ascending
/// order of their numbers, tallied over draws given newest first: of the main numbers, or of the
/// second drum's. One pass over the draws adds each draw's C(k, 2) pairs or C(k, 3) triples. Throws
/// Failure for a size other than 2 or 3 or above k, a pick that no game's drum has, a `with` outside
/// 0..N, or a draw that does not hold k numbers of 1..N.
std::vector<PairRow> tallyPairs(const DrawList& newestFirst, const PairTableRequest& request);

/// The share of all draws of k numbers of 1..N that hold a given set of `size` numbers:
/// C(N - s, k - s) / C(N, k), as the numerator and the denominator of the fraction.
struct PairChance {
    std::int64_t sets;  ///< C(N - s, k - s)
    std::int64_t draws; ///< C(N, k)
};
PairChance pairChance(Pick pick, int size);

/// An expected count or a difference as the pair tables write it: 4 decimals ("38.2449").
std::string fourDecimals(double value);

/// "07-23", "01-02-03".
std::string pairText(const PairRow& row);

} // namespace kw::views
