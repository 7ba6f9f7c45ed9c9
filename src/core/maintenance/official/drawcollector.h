#pragma once

#include "core/maintenance/official/officialdraw.h"
#include "core/maintenance/official/officialformat.h"

#include <string>
#include <vector>

namespace kw::maintenance {

/// What every reader of an operator's results file shares: it checks each draw against the game's
/// shape (a real date from the game's first year to today, k distinct main numbers in 1..N, bonus
/// numbers in 1..N, as many bonus numbers kept as the game has, the s distinct numbers of a second
/// drum in 1..M), applies the one rule for two draws of one date and words the messages ("line 12: ...",
/// "item 3: ..." or "row 5: ...").
class DrawCollector {
public:
    enum class Positions {
        Lines, ///< the lines of a text file
        Items, ///< the items of JSON results
        Rows,  ///< the rows of a table: a workbook's sheet, or the table of a web page
    };

    /// How a file tells the draws of one date apart, when it does.
    enum class SecondDraws {
        NotMarked,    ///< it does not: a date has one draw
        ByRound,      ///< each draw gives its round (the UK files' `Round`)
        ByDrawNumber, ///< each draw of the date has a draw number of its own (lotto.pl's `drawSystemId`)
    };

    DrawCollector(OfficialFormat format, const OfficialGame& game, Positions positions);

    /// Refuses the file for a draw date that is no real date of the game (before its first year, or
    /// after today); true when it is one. A reader that skips the draws of another of the product's
    /// matrices asks it first, so that an impossible date is refused whatever its matrix.
    bool takesDate(int position, const std::string& date);

    /// Takes the draw found at `position`; false, and the file refused, when it does not fit the game.
    bool add(int position, OfficialDraw draw);
    /// Notes a line or item that is no draw of the game.
    void skip(int position, std::string reason);
    /// Refuses the whole file because of `position` (0: the file as a whole, named by no position).
    void refuse(int position, std::string reason);
    bool refused() const { return !m_outcome.ok(); }

    /// The reading, or why the file is refused. The rule for two draws of one date: with the same
    /// numbers they are one draw (the second skipped); with other numbers the second is a second round
    /// only where the file marks it as another draw of that date (`marks`) and the game held two draws
    /// on that date, else the file is refused naming both. The rounds are the file's (ByRound) or follow
    /// the draw numbers (ByDrawNumber).
    Expected<OfficialReading> finish(SecondDraws marks = SecondDraws::NotMarked);

    /// "line 12", "item 12" or "row 12".
    std::string place(int position) const;

private:
    /// Whether the game held two draws on the date.
    bool holdsTwoDraws(const std::string& date) const;
    /// "Lotto Texas holds one draw a day", "UK Lotto held one draw a day on that date", "UK Lotto holds
    /// two draws a day": how many draws the game held on the date, for messages.
    std::string drawsADay(const std::string& date) const;
    /// Why the draw cannot be a further draw of the date besides `first`, read before it; empty when
    /// it can.
    std::string secondDrawProblem(const OfficialDraw& first, int firstPosition, const OfficialDraw& draw,
                                  SecondDraws marks) const;

    const OfficialFormatFacts& m_facts;
    OfficialGame m_game;
    Positions m_positions;
    OfficialReading m_reading;
    Expected<void> m_outcome; ///< the refusal of the file, once there is one
    std::vector<int> m_drawPositions;
};

} // namespace kw::maintenance
