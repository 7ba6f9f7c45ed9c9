#pragma once

#include "core/model/combination.h"
#include "core/model/gameshape.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kw {

/// A draw's bonus numbers from the main drum, in the order they were drawn.
using BonusNumbers = InlineList<std::uint8_t, kMaxBonusCount>;
/// A draw's numbers of the second drum, ascending (two Lucky Stars are a set, as on a ticket).
using SecondNumbers = InlineList<std::uint8_t, kMaxSecondCount>;

/// One row of a game's draw table: the k main numbers, which alone take part in analyses and filters,
/// the bonus numbers drawn from the same drum after them and the numbers of a second drum. Each list is
/// held in place, so a draw never allocates beyond its date.
struct Draw {
    std::string date;      ///< "yyyy-mm-dd"; its text order is the date order
    MainNumbers numbers{}; ///< the k main numbers, ascending
    /// The bonus numbers in drawn order; a 0 keeps the place of one the draw lacks (a draw typed in by
    /// hand has none), and the list ends with its last bonus number.
    BonusNumbers bonus{};
    SecondNumbers second{}; ///< the s numbers of the second drum, ascending; empty without one
    int round = 1;          ///< 1, 2 ... for the draws held on one date, in the order they were drawn

    /// The bonus number at a place of the drawn order (0 for the first); 0 when the draw has none there.
    int bonusAt(std::size_t place) const { return place < bonus.size() ? bonus[place] : 0; }
    /// Sets the bonus number at a place of the drawn order; 0 leaves the place empty.
    void setBonus(std::size_t place, int number);
};

using DrawList = std::vector<Draw>;

/// The main numbers of a draw as six numbers of at most 60, for the parts of the program that serve
/// the pick-six games only so far (their number masks hold 64 bits). Throws a Failure naming the draw
/// for main numbers of another count or above 60, rather than cut them down.
Combination sixNumbers(const Draw& draw);

} // namespace kw
