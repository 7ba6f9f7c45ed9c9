#pragma once

#include "core/model/draw.h"
#include "core/model/windowtext.h"

#include <optional>
#include <string>

namespace kw::workspace {

/// A stretch of time without draws that the game's own rhythm says should hold some: what an import
/// leaves when its file skips part of the history.
struct DrawGap {
    std::string after;  ///< the last draw before the gap, "yyyy-mm-dd"
    std::string before; ///< the first draw after it
    int missing = 0;    ///< about how many draws the game's rhythm puts in between

    /// "No draws between 2024-11-02 and 2025-10-04: about 96 are missing. Import a file that holds
    /// them to fill the gap."
    WindowText warning() const;
};

/// The widest gap that adding `added` (oldest first) to the stored draws (oldest first) leaves after
/// the newest stored draw: a gap of more than three of the game's usual intervals (the mean one of
/// its newest stored draws, or of the added ones) and more than two weeks. Nothing when there is none.
std::optional<DrawGap> gapLeftByImport(const DrawList& stored, const DrawList& added);

} // namespace kw::workspace
