#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/model/gameshape.h"

#include <string>
#include <vector>

namespace kw::maintenance {

/// What every reader of an operator's results file shares: it checks each draw against the game's
/// shape (a real date, k distinct main numbers in 1..N, bonus numbers in 1..N, as many bonus numbers
/// kept as the game has, the s distinct numbers of a second drum in 1..M), numbers the draws held on
/// one date, leaves out a draw the file repeats and words the messages ("line 12: ..." or
/// "item 3: ...").
class DrawCollector {
public:
    enum class Positions { Lines, Items };

    DrawCollector(const GameShape& shape, Positions positions);

    const GameShape& shape() const { return m_shape; }

    /// Takes the draw found at `position`; false, and the file refused, when it does not fit the game.
    bool add(int position, OfficialDraw draw);
    /// Notes a line or item that is no draw of the game.
    void skip(int position, std::string reason);
    /// Refuses the whole file because of `position` (0: the file as a whole, named by no position).
    void refuse(int position, std::string reason);
    bool refused() const { return !m_outcome.ok(); }

    /// The reading, or why the file is refused. With `roundsGiven` the draws keep the rounds the file gave
    /// them; otherwise the draws of one date are rounds 1, 2 ... in the order of their draw numbers (of the
    /// file, where they have none). A draw that repeats another (same date and round, or same draw number)
    /// with the same numbers is skipped; with other numbers it refuses the file.
    Expected<OfficialReading> finish(bool roundsGiven = false);

    /// "line 12" or "item 12".
    std::string place(int position) const;

private:
    GameShape m_shape;
    Positions m_positions;
    OfficialReading m_reading;
    Expected<void> m_outcome; ///< the refusal of the file, once there is one
    std::vector<int> m_drawPositions;
};

} // namespace kw::maintenance
