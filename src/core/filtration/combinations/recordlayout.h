#pragma once

#include "core/model/combination.h"
#include "core/model/gameshape.h"

#include <cstddef>
#include <stdexcept>

namespace kw::filtration {

/// The most bytes a record holds: seven main numbers and two of a second drum.
inline constexpr std::size_t kMaxRecordSize = kMaxMainCount + kMaxSecondCount;

/// What one record of a combination file holds: the k main numbers of the game ascending, one
/// unsigned byte each, then the s numbers of its second drum ascending; no header, so a file of n
/// records is n x (k + s) bytes. A six-number game's records are the 6-byte records it has always had.
struct RecordLayout {
    int mainCount = 6;
    int mainLargest = kMaxBallCount; ///< the largest main number a record may hold
    int secondCount = 0;
    int secondLargest = 0; ///< the largest number of the second drum; 0 without one

    /// The records of a game of this shape, each drum's numbers checked against its own range.
    static RecordLayout of(const GameShape& shape);
    /// Six numbers of a game of ballCount numbers; a ball count outside 1..60 (no game) lets them be
    /// any numbers of 1..60.
    static RecordLayout sixNumbers(int ballCount);

    /// The same records of any game they may belong to: six numbers without a second drum take any
    /// number of 1..60, as they always have; the records of other shapes any number of 1..90.
    RecordLayout ofAnyGame() const;

    std::size_t size() const { return static_cast<std::size_t>(mainCount + secondCount); }
    bool hasSecondDrum() const { return secondCount > 0; }
    /// Six main numbers of at most 60 and no second drum: the records of every game before shapes.
    bool isSixNumbers() const { return mainCount == 6 && secondCount == 0 && mainLargest <= kMaxBallCount; }

    bool operator==(const RecordLayout&) const = default;
};

/// Calls visit.template operator()<k, s>() with the counts of main and second-drum numbers of a layout
/// made constants, for the code that is made for each count, and returns what it returns.
template <typename Visit> decltype(auto) withRecordCounts(const RecordLayout& layout, Visit&& visit)
{
    const auto ofSecond = [&]<int Main>() -> decltype(auto) {
        switch (layout.secondCount) {
        case 0:
            return visit.template operator()<Main, 0>();
        case 1:
            return visit.template operator()<Main, 1>();
        case 2:
            return visit.template operator()<Main, 2>();
        }
        throw std::logic_error("records of a second drum of more than two numbers");
    };
    switch (layout.mainCount) {
    case 5:
        return ofSecond.template operator()<5>();
    case 6:
        return ofSecond.template operator()<6>();
    case 7:
        return ofSecond.template operator()<7>();
    }
    throw std::logic_error("records of a game of other than five, six or seven numbers");
}

/// The largest number a record may hold in a file of a game of ballCount numbers: the ball count,
/// or 60 where no game is involved (a ball count outside 1..60).
constexpr int largestRecordNumber(int ballCount)
{
    return ballCount >= 1 && ballCount <= kMaxBallCount ? ballCount : kMaxBallCount;
}

} // namespace kw::filtration
