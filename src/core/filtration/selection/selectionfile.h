#pragma once

#include "core/model/expected.h"
#include "core/model/windowtext.h"

#include <string>
#include <string_view>
#include <vector>

namespace kw::filtration {

/// Why a selection or filter file whose second line is `secondLine` cannot be read for a game of
/// ballCount numbers: "This file was saved for a game of numbers 1..42, and the current game draws
/// from 1..49: open a file saved for this game.", or, when the line names no ball count, that the
/// file is no file of this program.
WindowText wrongGameFileText(std::string_view secondLine, int ballCount);
/// Its English.
std::string wrongGameFileMessage(std::string_view secondLine, int ballCount);

/// A selection file (".sfs"): "Kestrelwing", the ball count N, and "R:" followed by the pool
/// numbers ascending as "%.2d" without separators; lines end with CR LF.
struct SelectionFile {
    struct Reading {
        std::vector<int> pool; ///< ascending
        int pairsTaken = 0;    ///< the pairs read before the first that is no number of the game
    };

    static std::string text(int ballCount, const std::vector<int>& pool);

    /// Reads the text for a game of ballCount numbers. The first line is not checked; a second line
    /// that is not N is refused with wrongGameFileMessage(); the third is read pair by pair up to the
    /// first pair that is not a number in 1..N (an odd last character is ignored).
    static Expected<Reading> read(std::string_view text, int ballCount);
};

} // namespace kw::filtration
