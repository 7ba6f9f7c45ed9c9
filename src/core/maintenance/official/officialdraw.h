#pragma once

#include "core/model/draw.h"
#include "core/model/expected.h"
#include "core/model/gameshape.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kw::maintenance {

/// One prize tier of a draw as the lottery operator published it: what a winning ticket of the tier
/// was paid.
struct PrizeTier {
    int rank = 0;                 ///< 1 for the top prize, in the operator's own numbering
    std::string label;            ///< the operator's name of the tier: "6 acertos", "Division 1"
    int mainMatched = -1;         ///< main numbers a ticket of the tier matches; -1 when not known
    bool bonusMatched = false;    ///< the tier also needs a bonus number (a known `mainMatched` only)
    std::int64_t winners = -1;    ///< winning tickets; -1 when the format does not publish it
    std::int64_t amountCents = 0; ///< paid per winning ticket, in hundredths of the currency unit
};

/// A draw as an operator's results file gives it, before it is stored.
struct OfficialDraw {
    std::string date; ///< yyyy-mm-dd, the operator's local date
    int round = 1;    ///< 1, 2 ... for the draws held on one date, in the order drawn
    /// The main numbers in the order the file gives them: six places, which a reader of a game of
    /// another count of numbers sizes to its own.
    std::vector<int> numbers = std::vector<int>(6);
    std::vector<int> bonus;        ///< the format's bonus numbers from the same drum, in drawn order
    int drawNumber = 0;            ///< the operator's number of the draw; 0 when the format has none
    std::vector<PrizeTier> prizes; ///< where the format publishes them, top tier first
    std::vector<int> second;       ///< the numbers of the game's second drum; empty without one

    /// The draw as the draw tables store it: the main numbers and the second drum's ascending, a bonus
    /// number the file does not give left 0.
    Draw toDraw() const;
};

/// The game an operator's results are read for: every draw must fit its shape (its main numbers,
/// bonus balls and second drum), and be dated `today` at the latest (no draw is held on a later day).
/// Tests give the day they need.
struct OfficialGame {
    GameShape shape;
    std::string today; ///< yyyy-mm-dd
};

/// A line (a record, for JSON results) of a results file that holds no draw of the game, and why.
struct SkippedRecord {
    int position = 0; ///< 1-based line of a CSV file, or item of JSON results
    std::string reason;
};

/// What reading an operator's results file gave. A reader returns it in an Expected: a file it
/// refuses as a whole gives the Failure instead, whose message starts with the place that refused
/// it ("line 12: ...", "item 3: ...") unless the file as a whole is at fault.
struct OfficialReading {
    std::vector<OfficialDraw> draws;    ///< in file order
    std::vector<SkippedRecord> skipped; ///< other products, later sequence numbers, headers ...
};

} // namespace kw::maintenance
