#pragma once

#include "core/filtration/progress.h"
#include "core/model/draw.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace kw::filtration {

/// How the tickets of a result did against one draw.
struct DrawCheck {
    Draw draw;
    /// hits[m]: the tickets with exactly m main numbers of the draw, m = 0..6.
    std::array<std::uint64_t, 7> hits{};
    int bestHits = 0;             ///< the most numbers one ticket shares with the draw
    std::uint64_t bestTicket = 0; ///< the 1-based position of the first ticket with that many
    Combination bestNumbers{};
};

struct TicketCheck {
    std::vector<DrawCheck> draws; ///< oldest first, as given
    std::uint64_t tickets = 0;    ///< records of the result

    /// The sum over the draws of the tickets with exactly m numbers.
    std::uint64_t total(int matches) const;
};

/// Matches every record of a combination file of a game of ballCount numbers against each draw in
/// one pass over the file: each ticket's number mask against each draw's, on every core, the records
/// in blocks. Throws Failure when the file cannot be read and RecordFileError when it
/// holds anything but records of the game (see CombinationReader).
TicketCheck checkTickets(const std::filesystem::path& combinationFile, int ballCount, const DrawList& draws,
                         const ProgressCallback& progress = {}, unsigned threads = 0);

} // namespace kw::filtration
