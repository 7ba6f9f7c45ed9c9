#pragma once

#include "core/model/expected.h"

#include <string>
#include <string_view>
#include <vector>

namespace kw::filtration {

inline constexpr std::string_view kWrongGameFileMessage = "This file isn't a file for the current game type.";

/// A selection file (".sfs"): "Kestrelwing", the ball count N, and "R:" followed by the pool
/// numbers ascending as "%.2d" without separators; lines end with CR LF.
struct SelectionFile {
    struct Reading {
        std::vector<int> pool; ///< ascending
        int pairsTaken = 0;    ///< the pairs read before the first that is no number of the game
    };

    static std::string text(int ballCount, const std::vector<int>& pool);

    /// Reads the text for a game of ballCount numbers. The first line is not checked; a second line
    /// that is not N is refused with kWrongGameFileMessage; the third is read pair by pair up to the
    /// first pair that is not a number in 1..N (an odd last character is ignored).
    static Expected<Reading> read(std::string_view text, int ballCount);
};

} // namespace kw::filtration
